"""The level tool: text layouts, Tiled maps, and the checks between them."""
