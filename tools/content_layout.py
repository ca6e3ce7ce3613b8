"""Puts what a generator wrote into the content layout with the project's own formatter, so that
regenerated scenes, templates and clips are already laid out as the build checks them.

The formatter is skybat_content_format from a build of the project (build/<preset>/), or the
program named by SKYBAT_CONTENT_FORMAT.
"""

import glob
import os
import subprocess

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))


def formatter():
    named = os.environ.get("SKYBAT_CONTENT_FORMAT")
    if named:
        return named
    found = sorted(glob.glob(os.path.join(ROOT, "build", "*", "skybat_content_format")))
    if not found:
        raise SystemExit("build skybat_content_format first "
                         "(cmake --build --preset dev --target skybat_content_format)")
    return found[0]


def lay_out(paths, program=None):
    """Rewrites the scene, template and clip files among `paths` in the content layout."""
    laid = [p for p in paths if p.endswith(".json") and
            any(part in ("scenes", "clips") for part in os.path.normpath(p).split(os.sep))]
    if laid:
        subprocess.run([program or formatter()] + laid, check=True)
