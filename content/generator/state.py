"""What every painter may read: the scene files and the scene table. The main
program fills these before the worker processes start."""

LEVELS = {}   # scene number -> catalog.Level
SCENES = {}   # scene number -> (name, style)
PICTURES = []  # the entries of the picture list (catalog.Entry)
