<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tavelin</source>
        <translation>关于 Tavelin</translation>
    </message>
    <message>
        <source>Tavelin, Version 3.2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBrowserDlg</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse-over dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study the selected text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CExampleDlg</name>
    <message>
        <source>Word of the examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hanzi, pinyin or English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild the examples page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImportDlg</name>
    <message>
        <source>Chinese Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traditional Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste text into the text box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the content of the text box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data-preparation tools</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPageView</name>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CReviewQuiz</name>
    <message>
        <source>Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSK level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hanzi → meaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meaning → hanzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show answer (Space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New cards a day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening cards need a voice and a sound device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save the review schedule %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cards due. Mark words to learn on the other pages, or come back later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due today: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save the review schedule %1; the grade is kept and saved again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have recalled %1 well again and again. Move it to your known words?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(listen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the word again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  in order of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order of the new cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Cards:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTavelinDlg</name>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavelin 3.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>在线帮助</translation>
    </message>
    <message>
        <source>About Tavelin</source>
        <translation>关于 Tavelin</translation>
    </message>
    <message>
        <source>Settings and Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVocabularyButton</name>
    <message>
        <source>Vocabulary…</source>
        <translation>词汇…</translation>
    </message>
    <message>
        <source>The words of this text you do not know yet, and how much of it you know</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vocabulary of the text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardFaces</name>
    <message>
        <source>What does it mean?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which word is it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which word do you hear?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFavouriteAdd</name>
    <message>
        <source>Add a Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the favourite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change the name to anything that you desire.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFavourites</name>
    <message>
        <source>File of learning state not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the current page as a  favourite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete a favourite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the current page as home page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an item first.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have set the page as your home page: <byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please double-click on a favourite.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Double-click on an item to go to the page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSet</name>
    <message>
        <source>Tip: for Chinese choose the Mandarin voice, %1; Chinese voices are listed first. More about speech:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip: no Mandarin voice is installed. Install espeak-ng with its Mandarin voice (cmn) to hear Chinese. More about speech:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text spoken by Preview Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text-to-Speech Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginner page, Chinese font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginner page, English font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced page, Chinese font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples page, Chinese font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples page, English font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSK page, Chinese font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review page, Chinese font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review page, English font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store the settings and close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close without storing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;Text-to-Speech Settings&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Beginner :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Advanced :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Examples :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. HSK :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Review :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak the text with the chosen voice and rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to record speech rate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTools</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogVocabulary</name>
    <message>
        <source>Vocabulary of the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinyin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add selected to to-learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark all other words as known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Anki cards, tab-separated (*.txt *.tsv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pleco flashcards (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Export to-learn words…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export known words…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>导入…</translation>
    </message>
    <message>
        <source>There are no known words to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no to-learn words to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 words added to the to-learn list, %2 already there, %3 known and left out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LearnerListSaver</name>
    <message>
        <source>Couldn&apos;t save %1: %2. Your lists are kept and will be saved again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentTextsMenu</name>
    <message>
        <source>Recent texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No texts yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Failed to initialize the speech component!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeechProblem</name>
    <message>
        <source>Speech is off: the speech engine (espeak-ng) could not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech is off: no voice is installed. Install espeak-ng with its Mandarin voice (cmn).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech is off: no audio device was found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StudyFiles</name>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextWords</name>
    <message>
        <source>%1 words in the text, %2 of them known (%3 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Covered by HSK words up to level:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VisitedPage</name>
    <message>
        <source>Invoke fails!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebPageDocument</name>
    <message>
        <source>IDispatch not found!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
