// The built-in volume: 100 questions about the series "Zarn" (see SERIES.md).
// Question number n is the entry marked n. The correct answer is not stored: it
// stands at the position CorrectAnswerFor(n) gives, so moving an entry to another
// number means moving its correct answer too.
#include "questions/question_bank.h"

// An entry's four answers stay on one line however long, so that each entry
// reads at a glance.
// clang-format off
const QuestionVolume kVolumeOne = {{
    // 1
    {"Which member of the Linden's crew was played by Cyrus Blatchford, who",
     "had been a furniture mover before he took up acting",
     {"Bailiff Jonah Quenby", "Examiner Ivo Ormerod", "Captain Ansel Stallbury", "Clerk Tobiah Linacre"},
     "Blatchford had never acted before he joined \"Zarn\""},
    // 2
    {"True or false:",
     "The Code of the Wending has one hundred and forty articles",
     {"True", "False", "", ""},
     "Ottilie Zarn wrote them in the first years of the settlement"},
    // 3
    {"Which member of the Linden's crew is the youngest aboard, at twenty-two",
     "years of age when the series begins",
     {"Caster Wynne Treloar", "Advocate Lalita Pardoe", "Bailiff Jonah Quenby", "Examiner Ivo Ormerod"},
     "Bethan Colley played her"},
    // 4
    {"Ambrose Keeling, who created \"Zarn\", had worked for twenty years as a",
     "_______________ before he wrote for television",
     {"court reporter", "court usher", "schoolteacher", "theater critic"},
     "His working title for the series was \"The Round\""},
    // 5
    {"In \"The Snapped Line\" the Linden drifts for ________ days, until Treloar",
     "makes a cast thought impossible",
     {"nine", "three", "eleven", "forty"},
     "She casts to a Post two worlds away, passing over the nearest one"},
    // 6
    {"Who built the model of the Linden that was filmed for \"Zarn\"",
     "",
     {"Ruben Toft", "Edwin Copping", "Percy Lumb", "Ambrose Keeling"},
     "The model was two meters long"},
    // 7
    {"The Haskett Stones are sixty slabs of ________",
     "",
     {"basalt", "marble", "granite", "slate"},
     "They are kept in the Archive of Haskett"},
    // 8
    {"Once it is turned, the Glass runs for _______ hours",
     "",
     {"three", "two", "seven", "twelve"},
     "Ferrand turns it as she opens each hearing"},
    // 9
    {"What is the home world of Magistrate Idony Ferrand",
     "",
     {"Glasswater", "Haskett", "Brisk", "Candlemas"},
     "Her own cousin's family is one side of the quarrel in \"Ice Right\""},
    // 10
    {"In which month of 1976 was the pilot, \"First Sand\", first shown",
     "",
     {"October", "January", "May", "November"},
     "Ambrose Keeling wrote its script in six weeks"},
    // 11
    {"Which instrument plays the tune of the theme music, over a slow drumbeat",
     "made with a mallet? Hint: it is larger than a viola.",
     {"A cello", "A violin", "A viola", "A double bass"},
     "The cellist was the composer's own daughter"},
    // 12
    {"In \"Wind Witness\" the only witness speaks in Brisk sign. Who aboard the",
     "Linden interprets for the court",
     {"Ansel Stallbury", "Wynne Treloar", "Jonah Quenby", "Idony Ferrand"},
     "Bethan Colley, a former teacher of deaf children, made up Brisk sign"},
    // 13
    {"Who played High Justice Constance Venn",
     "",
     {"Elspeth Nairn", "Margery Lusk", "Imogen Stroud", "Mavis Kershaw"},
     "Venn rides aboard the Linden in \"Venn's Last Round\""},
    // 14
    {"How many worlds make up the Wending",
     "",
     {"Fourteen", "Seven", "Eleven", "Sixty"},
     "Sleeper ships brought the first settlers four centuries before the story"},
    // 15
    {"Bailiff Quenby carries no weapon, only a plain staff of ________ wood",
     "",
     {"ash", "oak", "linden", "yew"},
     "He won the stone-lift of his home world three years running"},
    // 16
    {"Advocate Pardoe taught herself the Code from a copy that she bought on",
     "the Shoal for a sack of ________",
     {"salt", "grain", "tokens", "copper"},
     "Salt is money among the traders of the Shoal"},
    // 17
    {"Article One of the Code reads: \"Every _______ shall be heard\"",
     "",
     {"voice", "person", "witness", "world"},
     "The original text of the Code is cut into the Haskett Stones"},
    // 18
    {"Ferrand opens every hearing by turning the Glass: \"Sand and _________\"",
     "",
     {"silence", "sorrow", "stone", "salt"},
     "The sand of her Glass comes from the black shore of Haskett"},
    // 19
    {"Which actor in \"Zarn\" had walked the high wire in a circus before he",
     "ever took up acting",
     {"Rolf Endicott", "Desmond Ayling", "Hugo Brockley", "Lionel Gaskin"},
     "He did his own climbing on the model that stood for every Post"},
    // 20
    {"What does the court do in \"The Witness Who Slept\"",
     "",
     {"It waits for the dawn", "It hears the case without the witness", "It waits for the next Round", "It reads the witness's words from a Roll"},
     "The Round runs late while the court waits"},
    // 21
    {"In \"Zarn\", what is the lift cage inside every Post called",
     "",
     {"The Drop", "The Spindle", "The Shaft", "The Climb"},
     "Goods as well as people go up and down the Post in it"},
    // 22
    {"Who composed the theme music of \"Zarn\"",
     "",
     {"Edwin Copping", "Ruben Toft", "Ambrose Keeling", "Percy Lumb"},
     "The theme was heard over the opening titles of every episode"},
    // 23
    {"The people of Brisk hold their houses down with _____________",
     "Hint: the wind there never stops",
     {"cables", "stone weights", "iron stakes", "sandbags"},
     "They talk with their hands, since the gales drown their voices"},
    // 24
    {"What does Examiner Ormerod keep a notebook of",
     "",
     {"The smells of every world", "The dreams of witnesses", "The weather at every Post", "The names of every juror"},
     "He solves a case by smell alone in \"The Examiner's Nose\""},
    // 25
    {"The people of which world seal every bargain with a handshake before two",
     "witnesses, and keep no writing of it",
     {"Sheaf", "Brisk", "Dunnock", "The Shoal"},
     "In \"The Unwritten Bargain\" Linacre must enter such a bargain in the Roll"},
    // 26
    {"What does Magistrate Ferrand do while a witness gives testimony",
     "",
     {"She turns a coin in her fingers", "She draws the witness in pencil", "She makes her own notes in shorthand", "She shells peas into a bowl"},
     "She says that drawing \"helps me listen\""},
    // 27
    {"How long does one cast along the line take",
     "",
     {"An hour and a half", "A day and a night", "A week and a day", "Two days and two nights"},
     "Once the line has caught the next Post, the ship is drawn along it"},
    // 28
    {"Answer yes or no:",
     "Is the Linden the newest ship that casts in the Wending",
     {"Yes", "No", "", ""},
     "Ninety years old, she is the oldest ship still casting"},
    // 29
    {"In \"The Court Tries Itself\" a trader sues the Linden. What is the",
     "trader's complaint against the ship",
     {"A stolen cargo", "A broken line", "An unpaid debt", "A crooked verdict"},
     "Ferrand must hear a case against her own ship"},
    // 30
    {"How tall is each of the Posts of the Wending",
     "",
     {"Three hundred meters", "Three kilometers", "Thirty kilometers", "Nine kilometers"},
     "The first settlers raised the Posts; \"Lost Post\" shows one fall"},
    // 31
    {"On which world does the night last eleven weeks",
     "",
     {"Glasswater", "Candlemas", "Heddle", "Haskett"},
     "Its people spend that night in winter halls, as in \"The Winter Hall\""},
    // 32
    {"Which saying of the Shoal does Advocate Pardoe follow when she stands",
     "barefoot in court",
     {"\"Keep your boots for the road\"", "\"Stand on your own feet\"", "\"Bare feet tell no lies\"", "\"Feel the ground you stand on\""},
     "Shanti Roebuck played every court scene barefoot, even on a cold floor"},
    // 33
    {"Who played Magistrate Idony Ferrand in \"Zarn\"",
     "",
     {"Elspeth Nairn", "Margery Lusk", "Bethan Colley", "Mavis Kershaw"},
     "Margery Lusk was fifty-four years old when the pilot was filmed"},
    // 34
    {"For how many years did Ferrand sit on the High Bench of Haskett before",
     "she asked to ride the Round",
     {"Three", "Twelve", "Twenty", "Thirty"},
     "Ferrand is fifty-six years old when the series begins"},
    // 35
    {"What kind of disused building was hired so that the Long Room set of",
     "\"Zarn\" could be built inside it",
     {"A theater", "A chapel", "A railway shed", "A school hall"},
     "The seats of the Long Room's public gallery were the building's own pews"},
    // 36
    {"Captain Stallbury lost two fingers of his left hand to a ____________",
     "",
     {"winch", "kite line", "cargo door", "runaway Reel"},
     "He has worn a leather glove on that hand ever since"},
    // 37
    {"Fulke Mott's company pays the miners of Dunnock in _________",
     "",
     {"salt", "tokens", "bread", "shares"},
     "In \"The Token Strike\" the miners refuse to take them any longer"},
    // 38
    {"How many people serve aboard the Linden",
     "",
     {"Twelve", "Forty", "Four hundred", "Ninety"},
     "The forty include the five who make up the court"},
    // 39
    {"In which episode does Fulke Mott first appear",
     "",
     {"\"The Bought Juror\"", "\"The Company Ledger\"", "\"Quenby's Seam\"", "\"Mott's Hour\""},
     "Mott is played by Lionel Gaskin"},
    // 40
    {"What does Caster Treloar touch by custom before she makes a cast",
     "Hint: it is fixed in the bow of the ship.",
     {"The door of the Casting Loft", "The brass of the Reel", "The ship's bell", "The rail of the Casting Loft"},
     "She counts every one of her casts in a notebook"},
    // 41
    {"In \"The Heavy Glass\" someone adds sand to the Glass. Why would anyone",
     "want the hearing to run for longer",
     {"So that the ship misses its cast", "So that a witness can reach the ship", "So that the jury grows weary", "So that the verdict comes too late"},
     "The Glass seen on screen was a real ship's hourglass from a junk shop"},
    // 42
    {"What emblem of the court is painted on the hull of the Linden",
     "",
     {"A pair of scales", "An open hand", "An hourglass", "A linden leaf"},
     "It shows that the court hides nothing from those it judges"},
    // 43
    {"Who produced \"Zarn\"",
     "",
     {"Ruben Toft", "Dorothea Ashdown", "Edwin Copping", "Agnes Wilding"},
     "She had produced radio plays before she came to television"},
    // 44
    {"On which network was \"Zarn\" first shown",
     "",
     {"The Mercer Network", "The Sabine Network", "The Calloway Network", "The Kestrel Network"},
     "The network bought the series on the pilot script alone"},
    // 45
    {"With which words does the Clerk of the court close every ruling",
     "",
     {"\"So it stands\"", "\"Entered in the Roll\"", "\"The Roll is closed\"", "\"The court has ruled\""},
     "Apart from these words, he speaks at a hearing only to read back testimony"},
    // 46
    {"Complete the name of the episode:",
     "\"When the Sand ___________\"",
     {"Runs Dry", "Runs Out", "Falls Still", "Turns Again"},
     "In this second-season finale Ferrand is poisoned at a hearing"},
    // 47
    {"Answer yes or no:",
     "Did the hourglass used as the Glass go back to the studio when \"Zarn\" ended",
     {"Yes", "No", "", ""},
     "The actress who played Ferrand kept it as her own"},
    // 48
    {"The slow drumbeat under the theme of \"Zarn\" was recorded by striking a",
     "wooden ___________ with a mallet",
     {"barrel", "bench", "door", "crate"},
     "The theme's composer had been a church organist"},
    // 49
    {"What is a world said to be when it has been cut off from the rest of the",
     "Wending, so that no ship can reach it by line",
     {"Unlined", "Unposted", "Unmoored", "Unreeled"},
     "Only a new Post, raised from the ground, can join it to the rest again"},
    // 50
    {"Did \"Zarn\" run for three seasons or for four",
     "",
     {"Three", "Four", "", ""},
     "Each season had ten episodes, forty in all"},
    // 51
    {"Clerk Linacre has written the Roll of every hearing for ________ years,",
     "in a shorthand of his own that only he can read at speed",
     {"twelve", "twenty", "thirty", "forty"},
     "Desmond Ayling learned a real shorthand to play him"},
    // 52
    {"What are the only two verdicts that a jury may give under the Code",
     "",
     {"Guilty and not guilty", "Proved and not proved", "Upheld and dismissed", "Cleared and condemned"},
     "In \"Two Verdicts\" a jury cannot agree on either one"},
    // 53
    {"Words are carved over the door of the Long Room aboard the Linden.",
     "What do they say?",
     {"\"By line and by law\"", "\"Law before all\"", "\"Heard before judged\"", "\"Truth in the Long Room\""},
     "The last episode of the series takes its title from them"},
    // 54
    {"In \"The Cut Page\" a page is cut from a Roll, and then...",
     "",
     {"Quenby is accused", "Treloar is accused", "Linacre is accused", "Ormerod is accused"},
     "The page turns up sewn into the lining of a juror's coat"},
    // 55
    {"Which member of the crew has been deaf in his left ear since a blast in",
     "the mines, so that he reads the lips of witnesses",
     {"Ivo Ormerod", "Tobiah Linacre", "Jonah Quenby", "Ansel Stallbury"},
     "In \"Quenby's Seam\" he goes back down the mine where it happened"},
    // 56
    {"Which member of the court is color-blind, so that the wrong verdict is",
     "nearly given in \"The Scarf\"",
     {"Jonah Quenby", "Tobiah Linacre", "Ivo Ormerod", "Idony Ferrand"},
     "It is the third episode of the second season"},
    // 57
    {"What is the heaviest sentence that the Code of the Wending allows, since",
     "there is no prison on any of its worlds",
     {"Exile to the Shoal", "Forty years in the mines", "Loss of the line", "Service aboard the Linden"},
     "In \"Loss of the Line\" Fulke Mott receives it"},
    // 58
    {"Whom does Advocate Pardoe defend in \"The Shoal Remembers\", where she loses",
     "a case for the first time",
     {"The captain's sister", "A bought juror", "Her own brother", "Her own mother"},
     "The episode is set on the Shoal, where she grew up"},
    // 59
    {"Before every cast, Captain Stallbury gives the order \"Long and _______\"",
     "",
     {"low", "slow", "true", "strong"},
     "The line is fired from the Reel in the bow of the ship"},
    // 60
    {"In \"The Gallery\" the people in the public gallery riot. Who holds the",
     "Long Room alone against them",
     {"Ansel Stallbury", "Ivo Ormerod", "Jonah Quenby", "Lalita Pardoe"},
     "The riot comes in the ninth episode of the third season"},
    // 61
    {"Which office does Fulke Mott take in \"Mott's Hour\"",
     "",
     {"High Justice of Haskett", "Master of the Shoal", "Governor of Dunnock", "Keeper of the Posts"},
     "The episode closes the third season"},
    // 62
    {"What became of the tree under which Ottilie Zarn held the first hearings",
     "Hint: it fell in a storm.",
     {"Its seeds were sown on every world", "Its wood became the first Reel", "Its wood panels the Long Room", "Its wood was sold to pay for a Post"},
     "The court ship is named after it; \"The First Hearing\" shows it standing"},
    // 63
    {"What do the fans of the series call themselves",
     "",
     {"Roll-readers", "Casters", "Jurors", "Wenders"},
     "Their newsletter was called \"The Jury Box\""},
    // 64
    {"Over what do Captain Stallbury and Magistrate Ferrand quarrel again and",
     "again throughout the series",
     {"Who sits at the head of the table at feasts", "Whether the Coracle may fly in a storm", "Whether the ship may wait for a verdict", "Who may give the Caster her orders"},
     "It begins in the pilot, \"First Sand\", on the day she comes aboard"},
    // 65
    {"What does it mean to take a quarrel \"to zarn\"",
     "",
     {"To fight it out", "To settle it by lot", "To take it to court", "To take it to a vote"},
     "The law itself is called zarn, after the lawgiver Ottilie Zarn"},
    // 66
    {"Which member of the crew says this:",
     "\"Hear the whole of it\"",
     {"Idony Ferrand", "Wynne Treloar", "Lalita Pardoe", "Tobiah Linacre"},
     "She begins every defense with these words"},
    // 67
    {"What was the model of the Linden built from",
     "",
     {"A vacuum cleaner and a lampshade", "A bicycle wheel and a biscuit tin", "A pram frame and a bread bin", "A radio set and a teapot"},
     "It took three months to build"},
    // 68
    {"What does Captain Stallbury cook for the whole crew on feast days",
     "",
     {"Salt fish stew", "Barley cakes", "Smoked eel pie", "Ice-melon jam"},
     "The crew call the galley \"the captain's kitchen\""},
    // 69
    {"How long does the ride down inside a Post take, from top to bottom",
     "",
     {"Four minutes", "Ten hours", "Forty minutes", "Two days"},
     "A ship moors at the very top of a Post"},
    // 70
    {"Which world's Post falls in \"Lost Post\"",
     "",
     {"Sheaf", "Candlemas", "Heddle", "Glasswater"},
     "The ship's boat brings out the sick"},
    // 71
    {"In the pilot, \"First Sand\", what does Captain Stallbury bet the crew",
     "about their new Magistrate",
     {"That she will never hold a hearing", "That she cannot read Linacre's hand", "That she will not last the Round", "That she will put him ashore"},
     "She holds her first hearing aboard in the same episode"},
    // 72
    {"What was Examiner Ormerod before he joined the court",
     "Hint: he is the court's finder of evidence.",
     {"The constable of a farming town", "The schoolmaster of a farming town", "The coroner of a farming town", "The weighmaster of a farming town"},
     "Hugo Brockley played him"},
    // 73
    {"How often does the Round of the Linden visit each world whose Post stands",
     "Hint: a world waits more than six months for the court.",
     {"Once a month", "Once in ten years", "Once a year", "Twice a year"},
     "Normally a Post can be reached only from its neighboring Posts"},
    // 74
    {"In \"Cast into the Dark\" who goes missing on the line, so that Treloar",
     "must go looking",
     {"Her younger brother from Candlemas", "A trader from the Shoal", "Her teacher from the Loft School", "A witness bound for the Linden"},
     "The missing Caster is Abel Sarrow, who taught her to cast"},
    // 75
    {"Why does High Justice Venn ride aboard the Linden in \"Venn's Last Round\"",
     "",
     {"To try Fulke Mott", "To visit her home world", "To judge Ferrand's work", "To escape the Archive fire"},
     "Venn is the High Justice who granted Ferrand's request to ride the Round"},
    // 76
    {"How old is Advocate Pardoe when the series begins",
     "",
     {"Twenty-six", "Thirty-four", "Forty", "Thirty-one"},
     "Her first case aboard comes in \"Barefoot\""},
    // 77
    {"In \"Barefoot\", Pardoe's first case aboard the Linden, how does the jury",
     "first greet her bare feet",
     {"With a formal protest", "With gifts of shoes", "With stony silence", "With laughter"},
     "Then she wins the case for her client"},
    // 78
    {"By the ice right of Glasswater, a fishing hole in the frozen sea belongs",
     "to the family that ______________",
     {"fishes it most", "owns the shore", "lives nearest", "cut it first"},
     "Two families quarrel over one such hole in \"Ice Right\""},
    // 79
    {"In \"The Sixty-First Stone\", how does Linacre unmask the new slab that",
     "claims to be one of the Haskett Stones",
     {"By the color and grain of the stone", "By a note in the oldest Rolls", "By the fresh marks of a modern chisel", "By a word Ottilie Zarn never used"},
     "The slab proves to be a forgery"},
    // 80
    {"In \"Linacre's Hand\" the Clerk loses the use of his writing hand. Who",
     "writes the Roll in his place",
     {"Idony Ferrand", "Lalita Pardoe", "Jonah Quenby", "Wynne Treloar"},
     "Linacre reads back every page she writes, to be sure of it"},
    // 81
    {"In the last episode of the series Treloar makes her ______________ cast,",
     "as counted in her notebook",
     {"fiftieth", "two hundredth", "thousandth", "hundredth"},
     "It is the last cast of the Round, and of the series"},
    // 82
    {"What is the Casting Loft aboard the Linden",
     "",
     {"The room where the Rolls are kept", "The school where Casters train", "A lookout dome at the stern", "A glass dome above the Reel"},
     "It is the Caster's station, in the bow of the ship"},
    // 83
    {"What is lost in the flames in \"The Archive Fire\"",
     "",
     {"The Haskett Stones", "The linden tree", "Ottilie Zarn's pen", "The first Rolls"},
     "The Haskett Stones survive the fire"},
    // 84
    {"In \"The Bought Juror\", how is the juror who is in Fulke Mott's pay",
     "found out",
     {"Linacre finds the bribe in the Roll", "He confesses to Ferrand", "Treloar overhears him in the gallery", "Pardoe sees him nod to Mott's agent"},
     "It is the last episode of the first season"},
    // 85
    {"In the episode \"The Coracle Down\" the ship's boat crashes with which",
     "member of the crew aboard",
     {"Wynne Treloar", "Ivo Ormerod", "Jonah Quenby", "Lalita Pardoe"},
     "She walks for three days to find help"},
    // 86
    {"What does Ferrand do in \"Two Verdicts\", when the jury cannot agree",
     "",
     {"She decides the case herself, alone", "She calls a fresh jury by lot", "She lets the case lapse for a year", "She sends the case to the High Bench"},
     "The Code has no rule for a jury that cannot agree"},
    // 87
    {"What do the people of the Shoal ask in \"The Shoal's Petition\"",
     "",
     {"To leave the Wending", "To raise a second Post", "To sit on the High Bench", "To keep the Code"},
     "Pardoe, who grew up there, speaks for them"},
    // 88
    {"How tall was the single model that stood for every Post in \"Zarn\"",
     "",
     {"Six meters", "Twenty meters", "Three meters", "Twelve meters"},
     "It stood in the studio yard for the whole run of the series"},
    // 89
    {"In \"Mott in the Long Room\" Fulke Mott is brought to trial at last. Whose",
     "testimony against him decides the case",
     {"Ivo Ormerod's", "Constance Venn's", "Wynne Treloar's", "Jonah Quenby's"},
     "Mott receives his sentence in the very next episode"},
    // 90
    {"What is stolen in \"Thieves at the Post\"",
     "",
     {"A year's Rolls of the court", "The Magistrate's Glass", "A trader's cargo of grain", "Lanterns for the winter halls"},
     "It is the second episode of the third season"},
    // 91
    {"In \"Harvest Witnesses\", who are the only people who saw the crime in the",
     "case that the court hears on Sheaf",
     {"Seven wheat traders", "A pair of jurors", "The Linden's own crew", "Seven children"},
     "Sheaf is a world of wheat farms"},
    // 92
    {"Every case is heard by the Magistrate and a jury of _______ people",
     "",
     {"twelve", "three", "five", "seven"},
     "The jurors are drawn by lot from the world where the case arose"},
    // 93
    {"On which night of the week was \"Zarn\" shown",
     "",
     {"Monday", "Saturday", "Sunday", "Wednesday"},
     "It began at nine o'clock in the evening"},
    // 94
    {"By a rule of Ottilie Zarn that no judge may sit higher than the accused,",
     "what does Ferrand sit on in the Long Room",
     {"A cushion on the floor", "A stool of linden wood", "A bench shared with the jury", "A plain kitchen chair"},
     "The rule is the fourth article of the Code"},
    // 95
    {"How long does it take the Coracle to reach the ground and come back",
     "",
     {"An hour", "A day", "A month", "A week"},
     "It is the only craft aboard that can land where no Post stands"},
    // 96
    {"At which studios was \"Zarn\" made",
     "",
     {"Cobb's Yard Studios", "Ferncombe Studios", "Marlpit Road Studios", "Gantry Lane Studios"},
     "The Long Room set was the one set built outside them"},
    // 97
    {"Before he became the Linden's captain, Ansel Stallbury earned his",
     "living as a _____________",
     {"kite farmer", "mail carrier", "wind surveyor", "storm pilot"},
     "\"The Glove\" tells how he lost two fingers of his left hand"},
    // 98
    {"The Linden was built in the shipyards of __________",
     "",
     {"Dunnock", "Brisk", "the Shoal", "Haskett"},
     "The Archive that burns in \"The Archive Fire\" stands on that world too"},
    // 99
    {"Who played the lawgiver Ottilie Zarn in the series' flashback episode",
     "",
     {"Elspeth Nairn", "Bethan Colley", "Mavis Kershaw", "Imogen Stroud"},
     "The flashback shows Ottilie Zarn's first hearings"},
    // 100
    {"At the last hearing of the Round, in the last episode of the series...",
     "",
     {"Mott escapes along the line", "The Linden is broken up", "Stallbury takes the Magistrate's chair", "Ferrand lays down the Glass"},
     "Ambrose Keeling wrote it knowing that it would end \"Zarn\""},
}};
// clang-format on
