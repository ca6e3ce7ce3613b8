"""Effect clips of the bat screen and the gym; each ends with the wrapper's end event."""


def clip(length, tracks, end=None):
    return {"length": length, "loop": False, "tracks": tracks,
            "events": [{"time": end if end is not None else length, "method": "EndAnimation"}]}


def track(path, prop, keys):
    return {"path": path, "prop": prop, "keys": keys}


CLIPS = {
    # The padlock springs open and the burst fades.
    "home/weapon/lock_open": clip(0.9, [
        track("Group", "scale", [[0, 0.6, 0.6], [0.2, 1.2, 1.2], [0.35, 1, 1], [0.9, 1.05, 1.05]]),
        track("Group", "alpha", [[0, 1], [0.55, 1], [0.9, 0]]),
        track("Group/Lock", "position", [[0, 0, 4], [0.25, 0, 4], [0.5, 0, 16], [0.9, 0, 22]]),
        track("Group/Lock", "rotation", [[0, 0], [0.25, 0], [0.5, -15], [0.9, -25]]),
        track("Group/Burst", "rotation", [[0, 0], [0.9, 60]]),
    ]),
    # The arrow shoots up through a burst.
    "home/weapon/levelup": clip(0.8, [
        track("Group", "scale", [[0, 0.5, 0.5], [0.15, 1.15, 1.15], [0.3, 1, 1]]),
        track("Group", "alpha", [[0, 1], [0.5, 1], [0.8, 0]]),
        track("Group/Arrow", "position", [[0, 0, -14], [0.4, 0, 10], [0.8, 0, 24]]),
        track("Group/Burst", "rotation", [[0, 0], [0.8, -45]]),
    ]),
    # Rainbow rings spin open.
    "home/weapon/powerup": clip(0.9, [
        track("Group", "alpha", [[0, 1], [0.6, 1], [0.9, 0]]),
        track("Group/Rainbow", "scale", [[0, 0.3, 0.3], [0.3, 1.3, 1.3], [0.5, 1.1, 1.1], [0.9, 1.4, 1.4]]),
        track("Group/Rainbow", "rotation", [[0, 0], [0.9, 180]]),
    ]),
    # "Level up!" pops, rises a little and fades.
    "home/gym/level_up_text": clip(1.0, [
        track("Group", "scale", [[0, 0.4, 0.4], [0.15, 1.2, 1.2], [0.3, 1, 1]]),
        track("Group", "position", [[0, 0, 0], [0.3, 0, 4], [1.0, 0, 14]]),
        track("Group", "alpha", [[0, 1], [0.7, 1], [1.0, 0]]),
    ]),
    # The gym level: a spinning burst behind the text.
    "home/gym/gym_level_up": clip(1.2, [
        track("Group", "scale", [[0, 0.3, 0.3], [0.2, 1.15, 1.15], [0.35, 1, 1]]),
        track("Group", "alpha", [[0, 1], [0.9, 1], [1.2, 0]]),
        track("Group/Burst", "rotation", [[0, 0], [1.2, 90]]),
    ]),
    # Sweat splashes out of the total.
    "home/gym/bonus_get": clip(1.0, [
        track("Group", "scale", [[0, 0.4, 0.4], [0.2, 1.2, 1.2], [0.4, 1, 1]]),
        track("Group", "position", [[0, 0, 0], [1.0, 0, 10]]),
        track("Group", "alpha", [[0, 1], [0.6, 1], [1.0, 0]]),
    ]),
}
