"""Small builders for scene and template files (the engine's JSON scene format)."""


def rt(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5), anchor_max=None):
    return {"type": "RectTransform", "anchorMin": list(anchor),
            "anchorMax": list(anchor_max or anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "size": list(size)}


def stretch():
    return rt(anchor=(0, 0), anchor_max=(1, 1))


def img(sprite=None, color=None, raycast=False, alpha=None, **extra):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if alpha is not None:
        c["alpha"] = alpha
    c.update(extra)
    return c


def obj(name, components, children=None, active=None):
    o = {"name": name, "components": components}
    if children:
        o["children"] = children
    if active is not None:
        o["active"] = active
    return o


def image(name, pos, size, sprite=None, color=None, active=None, children=None, **extra):
    return obj(name, [rt(pos, size), img(sprite, color, **extra)], children, active)


def digit(name, pos, w=10, h=14, active=None, color=None):
    """A digit image; the narrower 1 keeps the common height."""
    return obj(name, [rt(pos, (w, h)), img("widgets/num_0", color),
                      {"type": "NumberController", "NumWidth": w, "Num1Width": round(w * 0.7, 1),
                       "NumHeight": h}], active=active)


def text(name, key, pos, size, active=None):
    """A text image in the record's language."""
    o = image(name, pos, size, "text:" + key, active=active)
    o["components"].append({"type": "TxtController", "key": key})
    return o


def button(name, pos, size, sprite, children=None, extra=None, active=None):
    comps = [rt(pos, size), img(sprite, raycast=True), {"type": "Button"}]
    comps += extra or []
    return obj(name, comps, children, active)


def animated(name, pos, size, states, children=None, sprite=None, active=False):
    comps = [rt(pos, size)]
    if sprite:
        comps.append(img(sprite))
    comps += [{"type": "Animator", "states": states}, {"type": "SimpleAnimation"}]
    return obj(name, comps, children, active)
