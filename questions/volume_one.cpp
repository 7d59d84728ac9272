// The built-in volume: 100 questions about the series "Zarn" (see SERIES.md).
// Question number n is the entry marked n. The correct answer is not stored: it
// stands at the position CorrectAnswerFor(n) gives, so moving an entry to another
// number means moving its correct answer too.
#include "questions/question_bank.h"

const QuestionVolume kVolumeOne = {{
    // 1
    {"Which Lodestar officer was played by Gideon Marsh, a former wrestler",
     "who had never acted before",
     {"Warrant Officer Korvo Strand", "Lieutenant Commander Dov Rattigan",
      "Surgeon Commander Pell Okaru", "Lieutenant Tamas Achterberg"},
     "Marsh's biggest scene is Strand's lone stand in \"The Long Quiet\""},
    // 2
    {"True or false:",
     "The Lodestar's two shuttles are named the Wren and the Linnet",
     {"True", "False", "", ""},
     "Achterberg loses the Wren at cards in \"The Lantern Market\""},
    // 3
    {"Which officer is the youngest on the Lodestar's Wheelhouse, at only",
     "twenty-three years of age",
     {"Lieutenant Tamas Achterberg", "Lieutenant Nadia Orsolo", "Warrant Officer Korvo Strand",
      "Commander Ysolde Qirin"},
     "His home habitat loses its power in \"Kettle Station Blues\""},
    // 4
    {"The writers kept the Threshold out of most scripts, because its effect,",
     "a glowing ___________, was too expensive to film",
     {"arch", "ring", "doorway of mist", "column of light"},
     "It leaves travellers \"seasick for an hour\", as Strand puts it"},
    // 5
    {"When the lost survey ship Wayward is found, her crew has aged _______",
     "years, though the Accord lost her only months before",
     {"forty", "four", "ten", "a hundred"},
     "The mystery is the heart of the second-season episode \"Wayward\""},
    // 6
    {"Who worked the Pim puppets",
     "",
     {"Marigold Spence", "Lew Harrow", "Fenwick Poole", "Harriet Quarrington"},
     "She first worked them for \"The Whistling Hold\""},
    // 7
    {"The Murrin grow one new ring on their ________ each year",
     "",
     {"claws", "tusks", "shells", "horns"},
     "A Murrin's age is counted at a gathering of its clan"},
    // 8
    {"The theme is played on a glass harmonica and a ____________",
     "",
     {"bass clarinet", "cello", "church organ", "concertina"},
     "The theme is heard over a slow pass of the Lodestar model"},
    // 9
    {"On which ocean moon was Captain Castellane born",
     "",
     {"Halloway", "Ossuna", "Tumbril", "Brume"},
     "Its storm sea is raided by the Tithe in \"A Tithe of Salt\""},
    // 10
    {"What is the name of the Lodestar's captain",
     "",
     {"Maren Castellane", "Hesper Vanlowe", "Nadia Castellane", "Sable Dunne"},
     "Her crew call her \"the Keeper\" behind her back"},
    // 11
    {"Which member of the Lodestar's crew sleeps standing up and hums while",
     "he thinks? He is not human.",
     {"Surgeon Commander Pell Okaru", "Warrant Officer Korvo Strand",
      "Lieutenant Commander Dov Rattigan", "Lieutenant Tamas Achterberg"},
     "Murrin sleep upright, a habit of life in narrow tunnels"},
    // 12
    {"In \"Night of Nine Lamps\" the crew keep a festival far from home. Which",
     "world does the festival come from",
     {"Halloway", "Ossuna", "Kettle Station", "Tallow's Reach"},
     "Nine lamps are lit, one for each lighthouse of that world"},
    // 13
    {"Who is the admiral to whom Captain Castellane reports",
     "",
     {"Hesper Vanlowe", "Sable Dunne", "Teodora Zarn", "Ninefold Hush"},
     "He inspects the Lodestar and finds it wanting in \"Farhaven\""},
    // 14
    {"What is the name of the machine-world of music at the heart of the Zarn",
     "",
     {"The Sennet Choir", "Cinder", "The Quiet", "Brume"},
     "The Lodestar reaches it in the series finale"},
    // 15
    {"The Zarn is named after the astronomer ___________ Zarn",
     "",
     {"Teodora", "Harriet", "Sable", "Hesper"},
     "She was the first to see the drift move against the galaxy's turn"},
    // 16
    {"Benedikt Sallow's Murrin suit was so heavy that he could wear it for",
     "only forty minutes at a time; it weighed _______",
     {"18 kg", "8 kg", "30 kg", "45 kg"},
     "Sallow lost 6 kg in the suit while filming \"Deep Ring\""},
    // 17
    {"The Othrani envoy in the series is called Ninefold __________",
     "",
     {"Hush", "Calm", "Glass", "Drift"},
     "The envoy signs the peace in \"The Cinder Treaty\""},
    // 18
    {"Castellane's order before a risk is \"Hold the _______\"",
     "",
     {"light", "line", "course", "fire"},
     "She says it in every episode of the first season"},
    // 19
    {"What does the Lodestar's skein drive ride on when it carries the ship",
     "from star to star",
     {"Dark filaments strung between the stars", "The light of the pulsar Cinder",
      "The music of the Sennet", "Currents of the Zarn's dust"},
     "Its speeds are given as \"skein one\" up to \"skein six\""},
    // 20
    {"Who is Lieutenant Achterberg's old racing rival",
     "",
     {"Sable Dunne", "Dov Rattigan", "Ninefold Hush", "Hesper Vanlowe"},
     "They race again through the rocks of Tumbril in \"The Tumbril Scramble\""},
    // 21
    {"Who composed the theme music of the series",
     "",
     {"Oskar Delamere", "Lew Harrow", "Alistair Quarrington", "Fenwick Poole"},
     "He also wrote the festival songs of \"Night of Nine Lamps\""},
    // 22
    {"How do the Pim make their decisions",
     "",
     {"By a vote of whistles", "By the word of the oldest Pim", "By drawing lots",
      "By the colour of their fur"},
     "The swarm votes on leaving the ship in \"The Pim Parliament\""},
    // 23
    {"Castellane's grandmother kept the _________ above the storm sea",
     "Hint: it warns ships off the rocks",
     {"lighthouse", "harbour", "archives", "seawall"},
     "Castellane learned to read the sea from its lamp room"},
    // 24
    {"Who played the Abbess Corvaine",
     "",
     {"Odette Vire", "Ilse Marchetti", "Verity Ashdown", "Marigold Spence"},
     "Corvaine first appears in the ninth episode, \"The Grey Tithe\""},
    // 25
    {"Which third-season episode sees Lieutenant Orsolo write the first",
     "grammar of the Sennet's music",
     {"\"Orsolo's Grammar\"", "\"The Sennet Overture\"", "\"Sound of Distant Stars\"",
      "\"Tessen\""},
     "The grammar lets the crew answer the Sennet in the finale"},
    // 26
    {"What was the series' working title",
     "",
     {"\"Lodestar\"", "\"Lantern\"", "\"The Drift\"", "\"Wayfinder\""},
     "Quarrington changed it to \"Zarn\" a month before filming began"},
    // 27
    {"Which people find their way through their tunnels by song",
     "",
     {"The Vey", "The Murrin", "The Othrani", "The Pim"},
     "Their homeworld, Dunmarrow, is a cold desert of deep tunnels"},
    // 28
    {"True or false:",
     "Commander Qirin can lie without her skin giving her away",
     {"True", "False", "", ""},
     "Only the Abbess Corvaine, a grey-skinned Vey, learned to lie unseen"},
    // 29
    {"In \"The Twelfth Ring\" a Murrin child stows away aboard the Lodestar",
     "to escape what",
     {"An arranged marriage", "The ring-counting", "A century-long sleep", "The Grey Tithe"},
     "The child is sent home, but not before Okaru counts its rings"},
    // 30
    {"How do the Vey greet one another",
     "",
     {"By touching foreheads", "By showing both open palms", "By flushing their skin blue",
      "By bowing three times"},
     "Qirin greets the Othrani envoy this way at their first meeting"},
    // 31
    {"How was the whistle of the Pim made",
     "",
     {"With a tin whistle", "By blowing across a milk bottle", "With slowed-down birdsong",
      "With a glass harmonica"},
     "The sound designer Lew Harrow blew it for \"The Whistling Hold\""},
    // 32
    {"The Wheelhouse set of the first two seasons reused the walls of which",
     "kind of cancelled programme",
     {"A hospital drama", "A game show", "A children's puppet show", "A police series"},
     "One panel still shows the game show's name, \"Top of the Clock\""},
    // 33
    {"Which sense do the Vey lack",
     "",
     {"Taste", "Smell", "Hearing", "Touch"},
     "Qirin's magnetic sense steers the ship in \"The Quiet Between\""},
    // 34
    {"How many episodes of \"Zarn\" were made, counting both the pilot and",
     "the series finale",
     {"26", "39", "52", "66"},
     "Every season had thirteen of them"},
    // 35
    {"After the fire of \"Ashes of the Wheelhouse\", from which part of the",
     "ship does the crew fly the Lodestar",
     {"The cargo bay", "The Orchard on deck 7", "The shuttle Linnet", "The sickbay"},
     "The episode explained a real bridge set rebuilt after a studio fire"},
    // 36
    {"The Lodestar is a _________-class survey cruiser",
     "",
     {"Beacon", "Lantern", "Harbour", "Wayfinder"},
     "The lost survey ship Wayward was built to the same class"},
    // 37
    {"The Vey homeworld, __________, is a world of endless dusk",
     "",
     {"Dunmarrow", "Ossuna", "Halloway", "Orveth"},
     "It turns always the same face to its sun"},
    // 38
    {"Which world is the capital of the Accord",
     "",
     {"Halloway", "Orveth", "Ossuna", "Farhaven"},
     "Orsolo, who was born there, calls it \"the city that never whispers\""},
    // 39
    {"What was the captain's seat on the Wheelhouse set",
     "",
     {"A dentist's chair", "A barber's chair", "An airliner seat", "A throne from a costume drama"},
     "Verity Ashdown called it \"the only soft seat on the stage\""},
    // 40
    {"What is the Lodestar's hull number",
     "Hint: her service gives the letters.",
     {"WS-9", "WS-11", "LC-11", "WS-212"},
     "The crew call the ship \"Eleven\" for short"},
    // 41
    {"In \"Mirror for a Vey\" Commander Qirin must lie to save the ship. What",
     "gives the lie away",
     {"Her voice", "Her skin", "Her magnetic sense", "ORRERY"},
     "Ilse Marchetti called it her favourite episode"},
    // 42
    {"Which actor played Chief Engineer Dov Rattigan",
     "",
     {"Tobias Fennimore", "Declan Moorfield", "Gideon Marsh", "Cornelius Pratt"},
     "Moorfield had worked in a mine before he took up acting"},
    // 43
    {"Which studio made the series",
     "",
     {"Tellmark Studios", "Bellweather Studios", "Lantern Pictures", "Brume Film Company"},
     "Its two stages were known to the cast as \"the Tank\" and \"the Loft\""},
    // 44
    {"Which episode sees Rattigan's family trapped in a collapsed mine",
     "",
     {"\"Ember Sickness\"", "\"Tallow's Reach\"", "\"Deep Ring\"", "\"Kettle Station Blues\""},
     "The mine scenes were shot in a real quarry"},
    // 45
    {"How old is Dr. Pell Okaru",
     "",
     {"82 years", "280 years", "128 years", "820 years"},
     "Okaru counts his own rings in \"Deep Ring\""},
    // 46
    {"Complete the name of the episode:",
     "\"The Compass That _________\"",
     {"Sang", "Lied", "Slept", "Turned"},
     "In it the compass points the way to a hidden world"},
    // 47
    {"Answer yes or no:",
     "Does the Lodestar model still belong to Bellweather Studios",
     {"Yes", "No", "", ""},
     "The 1.2-metre model was sold at auction in 1994"},
    // 48
    {"The Lodestar's guns are its lance batteries, and its defensive screen",
     "is known aboard as the ________",
     {"Shroud", "Veil", "Mantle", "Aegis"},
     "The lance batteries are fired only twice, once in \"The Last Tithe\""},
    // 49
    {"In \"Second Ember\", what does Rattigan find that forces him to choose",
     "which Ember the Lodestar keeps",
     {"An Othrani memory bead", "A wild star-seed", "A Sennet song-engine", "A second Threshold"},
     "Rattigan keeps the old Ember and sets the wild seed free"},
    // 50
    {"Is Captain Castellane left-handed or right-handed",
     "",
     {"Right-handed", "Left-handed", "", ""},
     "Verity Ashdown is left-handed too, and the scripts followed her"},
    // 51
    {"Qirin's shifting skin was pearl make-up lit by coloured ________ off",
     "camera, which took two hours to prepare every morning",
     {"filters", "mirrors", "lamps", "prisms"},
     "A stagehand worked them by hand from behind the set"},
    // 52
    {"What does Captain Castellane's brass compass never do",
     "",
     {"Stop spinning", "Tarnish", "Point north", "Leave her pocket"},
     "Its needle finds a hidden world in a second-season episode"},
    // 53
    {"A brass dedication plaque hangs on the bridge of the starship Lodestar.",
     "What words are engraved on it?",
     {"\"Hold the light\"", "\"Steady through the drift\"", "\"By every light\"",
      "\"Onward into the Zarn\""},
     "The prop was a real brass doorplate from an old hotel"},
    // 54
    {"In \"The Orchard Thief\" the trees of deck 7 are stripped because...",
     "",
     {"Strand is feeding a stowaway", "ORRERY has cut the water",
      "Smidge is building a nest of leaves", "The Ember dries them out"},
     "Strand forgives the thief once the nest is found"},
    // 55
    {"In \"A Tithe of Salt\" the Abbess Corvaine raids Halloway to steal the",
     "memories of which of its people",
     {"Its fishing fleet", "Its children", "Its lighthouse keepers", "Its rescue pilots"},
     "Castellane answers the raid by hunting the Tithe to its end"},
    // 56
    {"At the end of \"The Last Tithe\", to which prison world is the Abbess",
     "Corvaine taken",
     {"Dunmarrow", "Tumbril", "Gaolmoor", "Cinder"},
     "It is the world where Warrant Officer Strand grew up"},
    // 57
    {"Korvo Strand grew up on a prison world before he joined the service. What",
     "did his parents do there",
     {"They were its prisoners", "They mined its ice", "They were its warders",
      "They ran its sickbay"},
     "He returns there as a grown man in a first-season episode"},
    // 58
    {"In \"The Lantern Market\", which of the Lodestar's officers loses the",
     "shuttle Wren in a card game on Tumbril",
     {"Lieutenant Commander Dov Rattigan", "Warrant Officer Korvo Strand",
      "Lieutenant Tamas Achterberg", "Commander Ysolde Qirin"},
     "Tumbril is an asteroid of smugglers at the edge of the Zarn"},
    // 59
    {"Rattigan's promise about the Ember is \"She'll ________ for me\"",
     "",
     {"burn", "hold", "sing", "fly"},
     "He talks to the Ember as if it could hear him"},
    // 60
    {"In the very first episode, Maren Castellane takes command of the ship",
     "at which starbase",
     {"Kettle Station", "Orveth", "Farhaven", "Tumbril"},
     "The Wayfinder Service starbase orbits the pulsar Cinder"},
    // 61
    {"What was the title of the pilot episode",
     "",
     {"\"Salt and Silence\"", "\"Lantern\"", "\"The Lamp at the Edge\"", "\"The Quiet Between\""},
     "Its script was Quarrington's first for television"},
    // 62
    {"What does Commander Qirin collect",
     "Hint: she understands none of them.",
     {"Othrani memory beads", "Pressed flowers", "Human jokes", "Old star charts"},
     "Her favourite begins \"A Murrin walks into a tunnel\""},
    // 63
    {"What stows away aboard the ship in \"The Whistling Hold\"",
     "",
     {"A Murrin child", "An Othrani envoy", "A swarm of Pim", "A spy of the Grey Tithe"},
     "One of them stays aboard for good as the ship's mascot"},
    // 64
    {"Which actress played Nadia Orsolo, the linguist who decodes the music",
     "of the Sennet",
     {"Ilse Marchetti", "Odette Vire", "Priya Halvorsen", "Verity Ashdown"},
     "The Sennet answer her first message in \"The Sennet Overture\""},
    // 65
    {"Which episode closes the series",
     "",
     {"\"The Last Tithe\"", "\"The Sennet Overture\"", "\"By Every Light\"", "\"The Long Quiet\""},
     "It was shown in the last week of 1974"},
    // 66
    {"Which member of the crew says this:",
     "\"My skin has nothing to add\"",
     {"Pell Okaru", "Nadia Orsolo", "Ysolde Qirin", "Maren Castellane"},
     "She says it whenever someone asks if she is telling the truth"},
    // 67
    {"What is the Quiet",
     "",
     {"The Vey year of mourning", "A Murrin sleep of a century",
      "A region where no sound or signal carries", "The Sennet's word for death"},
     "In \"The Quiet Between\" the crew talk in written notes"},
    // 68
    {"Which Pim stays aboard the Lodestar as its mascot",
     "",
     {"Farthing", "Button", "Smidge", "Thimble"},
     "It first whistles hello in \"The Whistling Hold\""},
    // 69
    {"In which year did the first season go on the air",
     "",
     {"1968", "1974", "1972", "1979"},
     "The pilot had been filmed the year before, in 1971"},
    // 70
    {"Which crew member tends the fruit trees of the Orchard",
     "",
     {"Pell Okaru", "Nadia Orsolo", "Korvo Strand", "Dov Rattigan"},
     "He guards the trees in \"The Orchard Thief\""},
    // 71
    {"Which of Captain Maren Castellane's relatives gave her the brass compass",
     "that she carries on every voyage",
     {"Her father", "Her elder brother", "Her grandmother", "Her mother"},
     "It was made on Halloway, where every keeper of a light carries one"},
    // 72
    {"Which Accord service does the Lodestar belong to",
     "Hint: it finds the way.",
     {"The Lantern Service", "The Accord Navy", "The Wayfinder Service", "The Orveth Guard"},
     "Its motto, \"Find the way home\", is heard in the pilot"},
    // 73
    {"Which shuttle race runs through the rocks of an asteroid",
     "Hint: Achterberg raced it before he joined up.",
     {"The Cinder Dash", "The Brume Regatta", "The Tumbril Scramble", "The Kettle Sprint"},
     "It starts and ends at the Lantern Market"},
    // 74
    {"In the episode \"Tessen\", what does Commander Qirin teach Lieutenant",
     "Nadia Orsolo",
     {"How to sense magnetic fields", "How to read Othrani beads",
      "What the Vey word for friend really asks", "How to tell a human joke"},
     "Orsolo uses the word again in the series finale"},
    // 75
    {"What colour is the skin of the Abbess Corvaine",
     "",
     {"Silver", "Deep blue", "Grey", "White"},
     "Her story is told in \"The Abbess Remembers\""},
    // 76
    {"Which actress played Captain Maren Castellane",
     "",
     {"Ilse Marchetti", "Priya Halvorsen", "Odette Vire", "Verity Ashdown"},
     "She was 38 when the pilot was filmed in 1971"},
    // 77
    {"In \"Nine Hundred Kilometres\", which officer is left stranded between",
     "ship and surface by a fault in the Threshold",
     {"Lieutenant Tamas Achterberg", "Commander Ysolde Qirin", "Lieutenant Commander Dov Rattigan",
      "Lieutenant Nadia Orsolo"},
     "The title is the greatest distance the Threshold can send a traveller"},
    // 78
    {"Orsolo hears the first music of the Sennet in the second-season episode",
     "\"Sound of __________ Stars\"",
     {"Silent", "Falling", "Singing", "Distant"},
     "Its music was played backwards on tape to sound strange"},
    // 79
    {"The Othrani ask Castellane to judge a theft of memories in which",
     "second-season episode",
     {"\"The Glass Beads\"", "\"A Tithe of Salt\"", "\"The Cinder Treaty\"", "\"Brume Rising\""},
     "The thief turns out to be a Tithe agent hiding in the clouds"},
    // 80
    {"The Zarn is a drift of young stars at the edge of Accord space. What",
     "makes it so strange to astronomers",
     {"It gives off no light at all", "It sings on every radio band", "It grows smaller every year",
      "It moves against the turning of the galaxy"},
     "ORRERY calls it \"the drift that swims upstream\""},
    // 81
    {"The Lodestar's calm computer was voiced by the creator's own _______, who",
     "recorded every line without once setting foot on the set",
     {"husband", "father", "son", "brother"},
     "He recorded his lines in a radio studio across town"},
    // 82
    {"How many seasons of \"Zarn\" were made",
     "",
     {"Two", "Four", "Five", "Three"},
     "The Tellmark Network never ordered a fourth"},
    // 83
    {"What do the Othrani trade in",
     "",
     {"Paper and string", "Wild star-seeds", "Recordings of the Sennet",
      "Memories sealed in glass beads"},
     "A bead is held to the brow to share the memory it holds"},
    // 84
    {"Which second-season episode sees Dr. Okaru fall into a Murrin sleep",
     "that might last for a whole century",
     {"\"Deep Ring\"", "\"The Twelfth Ring\"", "\"The Long Quiet\"", "\"The Murrin Who Slept\""},
     "Rattigan reads to him every night until he wakes"},
    // 85
    {"In \"Between Two Fires\" Castellane places the Lodestar between the Tithe",
     "and what",
     {"The pulsar Cinder", "The Sennet Choir", "Farhaven", "A refugee convoy"},
     "The convoy carries the people of a world the Tithe has emptied"},
    // 86
    {"How many crew serve aboard the Lodestar",
     "",
     {"121", "39", "430", "212"},
     "Castellane claims to know each by name in \"Farhaven\""},
    // 87
    {"Which instrument does Captain Castellane play",
     "",
     {"The harmonica", "The glass harmonica", "The bass clarinet", "The concertina"},
     "She plays it at the festival in \"Night of Nine Lamps\""},
    // 88
    {"What are the Sennet",
     "",
     {"A choir of Othrani elders", "The builders of the Zarn", "Survivors of the ship Wayward",
      "Ancient machine minds"},
     "Oskar Delamere wrote their voices for a glass harmonica"},
    // 89
    {"Which actress spent two hours in make-up every morning to play the",
     "shifting skin of Commander Qirin",
     {"Odette Vire", "Priya Halvorsen", "Verity Ashdown", "Ilse Marchetti"},
     "Marchetti called the make-up chair \"the dawn shift\""},
    // 90
    {"Where aboard the Lodestar does the Ember burn",
     "",
     {"Behind the Wheelhouse at the bow", "Beneath the Orchard on deck 7",
      "Between the two shuttle bays", "In a glass-walled core at the stern"},
     "Rattigan calls it \"she\" and says he can hear it hum anywhere"},
    // 91
    {"In \"The Glass Beads\", what does an Othrani memory bead show to Commander",
     "Ysolde Qirin",
     {"The death of the Abbess Corvaine", "The first music of the Sennet",
      "Her own childhood on Ossuna", "A life she never lived"},
     "The prop bead was a glass fishing float from a junk shop"},
    // 92
    {"The captain's seat on the Wheelhouse is called \"the ________\"",
     "",
     {"Roost", "Throne", "Helm", "Perch"},
     "By the ship's custom, only the captain may sit in it"},
    // 93
    {"Who created the series",
     "",
     {"Fenwick Poole", "Oskar Delamere", "Marigold Spence", "Harriet Quarrington"},
     "Her radio play \"The Lighthouse Hours\" first sketched Castellane"},
    // 94
    {"Before she put on a uniform, what did Maren Castellane do for a living",
     "on the storm sea of her home moon",
     {"She kept a lighthouse", "She fished for pearls", "She charted the reefs",
      "She piloted the rescue boats"},
     "The storm sea of Halloway raises waves as high as a tower"},
    // 95
    {"What do the Pim eat",
     "",
     {"Copper wire", "Fruit and leaves", "Moss and lichen", "Paper and string"},
     "Pim nests are woven from whatever paper they have not eaten"},
    // 96
    {"What is the name of the Lodestar's thinking computer",
     "",
     {"ASTROLABE", "SEXTANT", "QUADRANT", "ORRERY"},
     "It was called \"COMPASS\" in the first draft of the pilot"},
    // 97
    {"In the first-season episode \"Ember Sickness\", Rattigan keeps the dim",
     "Ember alight by hand for __________",
     {"two hours", "a week", "a month", "two days"},
     "Okaru keeps him awake by humming Murrin tunnel songs"},
    // 98
    {"Korvo Strand was born on the prison world of ___________",
     "",
     {"Tallow's Reach", "Dunmarrow", "Tumbril", "Gaolmoor"},
     "Its warders' children are raised inside the prison walls"},
    // 99
    {"What do the fans of the series call themselves",
     "",
     {"Wayfinders", "Drifters", "Keepers", "Lamplighters"},
     "Their newsletter was called \"The Lamp Room\""},
    // 100
    {"In \"Colours of a Liar\" Qirin is accused of murder because...",
     "",
     {"She was seen with a Tithe agent", "An Othrani bead holds the memory",
      "She refuses to answer", "Her skin shows no grief at the news"},
     "Vey skin shows every feeling, so a calm skin looked like a cold heart"},
}};
