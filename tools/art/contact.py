"""Contact sheets: every frame with its name, on a checker so transparency shows."""
from labels import text_image
from pixels import Image

BG1, BG2 = (236, 240, 246, 255), (222, 228, 238, 255)


class Sheet:
    def __init__(self, width=2000, gap=10):
        self.width, self.gap = width, gap
        self.rows = []          # list of (title, [(image, label)])

    def section(self, title, items):
        self.rows.append((title, items))

    def render(self, path):
        placed, y = [], self.gap
        for title, items in self.rows:
            placed.append(("title", title, self.gap, y))
            y += 16 + self.gap
            x, line_h = self.gap, 0
            for img, label in items:
                lab = text_image(label, scale=1 if len(label) * 4 > img.w + 20 else 2)
                w = max(img.w, lab.w) + self.gap
                if x + w > self.width and x > self.gap:
                    x, y, line_h = self.gap, y + line_h + self.gap, 0
                placed.append(("item", (img, lab), x, y))
                x += w
                line_h = max(line_h, img.h + lab.h + 4)
            y += line_h + self.gap * 2
        sheet = Image(self.width, y)
        for yy in range(sheet.h):
            for xx in range(sheet.w):
                sheet.px[yy * sheet.w + xx] = BG1 if ((xx // 8) + (yy // 8)) % 2 else BG2
        for kind, what, x, yy in placed:
            if kind == "title":
                sheet.paste(text_image(what, (180, 40, 60, 255), scale=3), x, yy)
            else:
                img, lab = what
                sheet.paste(img, x, yy)
                sheet.paste(lab, x, yy + img.h + 4)
        sheet.save(path)
