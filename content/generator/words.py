"""The words painted into pictures, in the language being painted.

A painter writes its words in English and marks them: _("OK") where a word is
painted, N_("OK") where it goes into a table to be painted later through _().
po/update_pot.sh finds the marks. The generator paints every picture in English;
one that painted a marked word is painted again in each language the build has
a catalogue for, and kept as lang/CODE/NAME where it differs (the game shows it
in that language, and the English one elsewhere).

Where a painter fits words into a room (canvas.fit_font, canvas.wrap, or
room() for words at a fixed size), words that do not fit are noted: the
content checker names them."""

import gettext

_catalogue = None
_used = False
language = "en"
picture = ""
# (language, picture, text, width, room) of every text that did not fit
problems = []


def N_(text):
    return text


def C_N(context, text):
    """N_(text) for words that mean another thing elsewhere (see C_)."""
    return text


def _(text):
    global _used
    _used = True
    return _catalogue.gettext(text) if _catalogue else text


def C_(context, text):
    """_(text) for words that mean another thing elsewhere: "Spring" the season."""
    global _used
    _used = True
    return _catalogue.pgettext(context, text) if _catalogue else text


def paint_in(code, mo_path=None, name=""):
    """Paints from now on in the language `code` (its compiled catalogue at
    `mo_path`; none for English), the picture `name`."""
    global _catalogue, _used, language, picture
    _used = False
    language, picture = code, name
    _catalogue = None
    if mo_path:
        with open(mo_path, "rb") as f:
            _catalogue = gettext.GNUTranslations(f)


def painted_words():
    """Whether the picture painted since paint_in() holds marked words."""
    return _used


def missing_glyphs(mo_path, font_files):
    """The characters of a catalogue's translations that a painting font lacks
    (FreeType draws its empty box for them), as (font file, character) pairs."""
    from PIL import ImageFont

    with open(mo_path, "rb") as f:
        translations = gettext.GNUTranslations(f)
    # _catalog holds every translation read; the module has no public way to list them.
    characters = sorted({c for text in translations._catalog.values() for c in str(text) if not c.isspace()})
    missing = []
    for path in font_files:
        font = ImageFont.truetype(path, 20)

        def mask(c):
            m = font.getmask(c)
            return m.size, bytes(m)

        empty_box = mask("\U000FFFFD")
        missing += [(path.rsplit("/", 1)[-1], c) for c in characters if mask(c) == empty_box]
    return missing


def room(text, width, space):
    """Notes `text`, `width` pixels wide, when it is wider than its `space`."""
    if width > space:
        problems.append((language, picture, text, int(width), int(space)))
