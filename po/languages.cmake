# The languages shipped besides the game's own: a code (the .po file's
# name) and the language's name in itself. A new language is its .po file
# and one line here.
set(TARVEN_LANGUAGES
  "en|English"
)
