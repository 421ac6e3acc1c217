<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KUVOT</name>
    <message>
        <source>Min(Einschaltwert) muss immer grösser als Max(Ausschaltwert) sein !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset-Min muss immer grösser als Offset-Max sein !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Zugriffsrechte auf den USB-Adapter: die udev-Regel packaging/99-kuvot-adapter.rules nach /etc/udev/rules.d kopieren, den Benutzer in die Gruppe plugdev aufnehmen und den Adapter neu einstecken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der USB-Adapter ist belegt: ein anderes Programm oder ein Treiber des Systems benutzt ihn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der USB-Adapter ist nicht mehr angeschlossen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der USB-Adapter lässt sich nicht öffnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der USB-Zugriff des Systems ist nicht verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Verbindung zum USB-Adapter ist unterbrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das EEPROM des USB-Adapters lässt sich nicht lesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CBUS2 und CBUS3 sind im EEPROM des USB-Adapters nicht als I/O eingestellt: der Sensor lässt sich mit diesem Adapter nicht umschalten.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum Ref-Wert berechneter DAC Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearisierter DAC Wert für DAC-Ausgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerät NICHT trennen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausg. Mindestzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mindestzeit für Ausgang Ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0-10V/10-0V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invertieren des 0-10V Ausgangssignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messgeschwindigkeit, Genauigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mess-Zyklen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schnell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>genau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenzwert beim Einschalten bestimmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Referenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfad der ID-Datei...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID und evtl. Parameter ins Gerät übertragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ID übertragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung zur Einstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Daten aus dem Gerät auslesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerät dauernd auslesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Einstellungen aus Datei laden...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Einstellungen in Datei speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Einstellungen in das Gerät übertragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übertragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prgramm flashen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerät Softwareversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benötigte Version des Setup Managers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerät Hardwareversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versionszuordnung auslesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dongle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dongle suchen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindung zum Gerät aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verbinden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindung zum Gerät trennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messgeschwindigkeit/Genauigkeit in Abhängigkeit der Empfindlichkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgabe bei Stat&amp;Dyn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch bei Stat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch bei Dyn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch bei Stat&amp;Dyn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit (Verzögerung) nach Puls Ein, bis 1.ADC Messung CH0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit (Verzögerung) nach Puls Ein, bis 1.ADC Messung CH1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit (Verzögerung) nach Puls Ein, bis 1.ADC Messung CH2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzögerung auf optimale Differenz kalibrieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandkantenregelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit automatischer Temperaturkompensation des Messwertes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur Kompensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steigung(Faktor) für Temp.Komp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltausgangstyp...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NPN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push-Pull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierter Temperatur Referenzwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltpegel statisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset für LevelMax(Offen=Ausschaltwert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steigung für LevelMax(Offen=Ausschaltwert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausschaltwerte über Einstellpoti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset für LevelMin(Belegt=Einschaltwert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steigung für LevelMin(Belegt=Einschaltwert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einschaltwerte über Einstellpoti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entsprechende Hysterese der Ein/Aus Schaltwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltpegel dynamisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltpegel für Dynamisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltwerte über Einstellpotibereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poti Werte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgleichwert für Poti0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgleichwert für Poti1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgleichwert für Poti2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verstärkung (=Potiwerte) kalibrieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einmessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refernzwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absoluter Maximalwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximalwert und Temperatur kalibrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max.Kal./T.K.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimalwert kalibrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min.Kal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absoluter Minimalwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenzwerte und Temperatur Kalibrieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messreihe aufnehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenlogger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset für Dynamisch(=Mindeswert)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvot</name>
    <message>
        <source>Summe    :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SummeTK  :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RefMin   :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LevelMax :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MessSwitch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LevelMin :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeltaLevel:-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dyn=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gespeicherter Wert &quot;%1&quot; ist ungültig, der Vorgabewert gilt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvot::TForm1</name>
    <message>
        <source>------ Suche Ports ------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d Ports gefunden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d. port-ID: %lu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NICHT verbunden(1) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NICHT verbunden(2) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit Gerät verbunden. ID: %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindung getrennt, Gerät im Betriebsmodus !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine oder falsche Antwort vom Gerät !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möglicherweise falsche Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerät wurde ausgelesen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgelesene Werte Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACHTUNG:
Sollen alle Einstellungen übertragen werden ?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übertrage die Einstellungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfe die Übertragung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Auslesen der Einstellungen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Übertragen der Einstellungen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungen wurden übertragen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEHLER IN DER DATENÜBERTRAGUNG !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KUVO(T)-Manager V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die ID-Datei ist größer als %d MiB und wurde nicht gelesen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
