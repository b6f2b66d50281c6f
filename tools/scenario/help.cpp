/*
 * Holds the runner's main help text, which main prints for --help ahead of the journal, account,
 * volatility and statement help texts, each under its own heading.
 */
#include "help.h"

namespace pelorix::scenario {

// Text only: the commands it names are parsed by main's Runner, so a change to a command's syntax
// must be made in both places. The key names listed under key match the kKeys table one for one,
// eighteen in all, and a new key needs an entry in each. The output lines it describes for dump,
// file and cells are the ones dumpForm, dumpControl, printFile and printCells print.
const char* const kHelp = R"(pelorix_scenario — play a script of user actions against the windows

usage: pelorix_scenario [--folder DIR] [--decimal , | .] [SCRIPT]

  --folder DIR   the program folder (settings files, currency.mdb, pictures); the windows read
                 and write there. Without it, a temporary copy of the shipped program folder.
  --decimal SEP  the locale's decimal separator, ',' (default) or '.'.
  SCRIPT         the script file; standard input when missing or '-'.

Script: one command a line; blank lines and lines starting with # are skipped. TEXT is the rest
of the line after one blank, with C escapes (\r \n \t \b \" \\).
  start                       create the windows, show and activate the main window
  restart                     close the main window (ending the program), then start again
                              over the same folder
  type FormN.Control TEXT     focus the control (Exit of the old, Enter of the new), then type
                              each character through its key filter (\b is Backspace)
  paste FormN.Control TEXT    put TEXT in place of the whole text as a paste does: a number
                              field keeps only what its key filter would take
  mark FormN.Control S N      focus the control and select N characters from the S-th (from
                              0); the next typed character replaces them
  key FormN.Control KEY       focus the control and press KEY: Enter Left Right Up Down ShiftUp
                              ShiftDown PageUp PageDown Insert CtrlDelete Escape Delete
                              CtrlEnter CtrlS CtrlA NextTab PreviousTab; the window answers
                              first (Ctrl+Enter calculates, Ctrl+S saves the plan, Escape
                              closes a window other than the main one, the arrows and pages
                              move a price by its step, NextTab and PreviousTab switch the
                              market as Ctrl+Tab and Ctrl+Shift+Tab do);
                              Ctrl+A selects the whole field, as a field reached by Enter or an
                              arrow is
  click FormN.Control         focus it when it takes focus, then click it
  row FormN.Grid N            focus the grid and choose its line N (counted from 0); the row
                              left is stored when changed
  cell FormN.Grid TEXT        focus the grid and type TEXT into the cell of its current line
                              (the first shown column), as a finished cell edit hands it over
  sort FormN.Grid N           focus the grid and click the title of its column N (counted
                              from 0 among all its columns, shown or not)
  cells FormN.Grid            print the grid's shown column titles, then every line's cells
  tab N                       the user chooses tab N of the main window's tab strip
  select FormN.Control ITEM   choose ITEM from a list box
  menu ITEMNAME               choose a menu item of the main window (e.g. Forex1, N2); the
                              presets' presetMenu1 … presetMenu9 are what Ctrl+1 … Ctrl+9 choose
  answer ok|cancel            the answer to the next confirmation question
  choose FILE|cancel          the answer to the next file chooser: FILE of the data folder
  activate FormN              the window becomes the active one
  close FormN                 ask the window to close
  dump [FormN|FormN.Control]  print windows and controls
  picture FormN.Control       print the geometry of a picture (the trade analysis window's
                              price ladder and drawdown fan, the journal's equity curve): its
                              extent, then each zone, line and caption in its own units
  write FILE TEXT             write TEXT as the file FILE of the program folder (before start,
                              to set up the settings the windows load)
  file FILE                   print the bytes of the file FILE of the program folder
  instrument TICKER           type TICKER over the main window's exchange instrument (empty
                              erases it): a stored ticker fills its figures
  exchange fetch              press «Обновить с биржи» and let the fetch run to its end over
                              plain HTTP from $PELORIX_EXCHANGE_URL (a local server or a
                              mirror; an https address is no connection in the runner)
  exchange share TICKER STEP LOT
  exchange contract TICKER STEP STEPPRICE MARGIN LASTDAY
                              store one instrument as a fetch at the script's clock would
                              (figures with a point, LASTDAY as YYYY-MM-DD)

Output: each command as "> COMMAND", then what it caused: every box as it is shown
  box info|plain "TEXT"
  box error "TEXT" title="TITLE"
  box confirm "TEXT" answer=ok|cancel
  box open-file|save-file "TITLE" answer=FILE|cancel
  (a path inside the folder the script runs in is printed as FOLDER/…)
for file, one line:
  file capital.txt "100000"   (bytes outside ASCII as \xNN; "missing" when there is none)
and for dump, a line per window and per control:
  Form1 caption="Pelorix" visible=1
  Form1.Edit7 text="5" visible=1 enabled=1 color=white
labels add font=#RRGGBB, list boxes items=N, tab strips index=N, option buttons and switching
menu items checked=0|1,
pictures picture="FILE", drawn pictures shapes=N, grids rows=N current=N (-1 for none)
lines="A|B|…" (the first shown column of each line). Texts are printed with C escapes.
)";

} // namespace pelorix::scenario
