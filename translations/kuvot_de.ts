<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>EepromWindow</name>
    <message>
        <source>EEprom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WriteEEprom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReadEEprom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>%d,5us keine Messung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d,5us Max:%d  Max:%d  Diff:%i</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Messung, Verzögerung bleibt %d,5us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update: %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgleich RefMax: %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgleich RefMin: %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgleich Poti: %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poti0, niedrigster Wert erreicht !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poti1, niedrigster Wert erreicht !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poti2, niedrigster Wert erreicht !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poti0, höchster Wert erreicht !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poti1, höchster Wert erreicht !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poti2, höchster Wert erreicht !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACHTUNG:
Abgleich für unteren Referenzwert ausführen?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Abgleich für unteren Referenzwert wird ausgeführt !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEHLER: Differenz zu Referenz Max zu klein -&gt; %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACHTUNG:
Abgleich für oberen Referenzwert ausführen?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Abgleich für oberen Referenzwert wird ausgeführt !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEHLER: Differenz zu Referenz Min zu klein -&gt; %d</source>
        <translation type="unfinished"></translation>
    </message>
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
        <source>Fehler: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindungsaufbau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültige oder keine Antwort beim Verbindungsaufbau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %d von %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warte auf Blockprogrammierung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block fehlerhaft!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %d ist nach %d Versuchen noch fehlerhaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Blockantwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmierung erfolgreich!
Bitte neu verbinden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmierung fehlgeschlagen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler: kann Datei nicht öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler: Datei %s ist kein gueltges Hex-File
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei enthält keine Daten für den Programmbereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Zugriffsrechte auf den USB-Adapter: das Paket kuvot-manager (udev-Regel 70-kuvot-adapter.rules) installieren und den Adapter neu einstecken; außerhalb der Sitzung am Bildschirm zusätzlich den Benutzer in die Gruppe plugdev aufnehmen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gespeicherter Wert &quot;%1&quot; ist ungültig, der Vorgabewert gilt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die gespeicherten Einstellungen in &quot;%1&quot; sind beschädigt, was sich nicht lesen ließ, hat seinen Vorgabewert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die gespeicherten Einstellungen in &quot;%1&quot; konnten nicht gelesen werden, es gelten die Vorgabewerte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgleich OK -&gt; %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgleich nicht ausgeführt, Status %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Abgleich für Verstärkung wird ausgeführt !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgleich fertig !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelle %d hält den Wert %d nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optionen:
  --port ID              Adapter mit dieser Port-ID (ohne: der einzige angeschlossene)
  --simulator            simulierten Sensor statt echter Adapter verwenden
  --simulator-state DIR  EEPROM-Zellen und Firmware des simulierten Sensors in DIR halten
  -y, --yes              ändernde Befehle ohne Rückfrage ausführen
  -h, --help             diese Hilfe
      --version          Version ausgeben
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückgabewerte:
  0  erfolgreich
  1  Gerät hat den Schritt nicht ausgeführt
  2  falscher Aufruf
  3  kein Adapter, Adapter nicht gefunden oder nicht zu öffnen
  4  keine oder falsche Antwort vom Gerät
  5  Prüfung fehlgeschlagen
  6  Eingabedatei fehlerhaft
  7  abgelehnt (Nein, oder ohne Terminal kein --yes)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe: kuvot --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufruf: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufruf: kuvot [OPTIONS] BEFEHL [ARGUMENTE]

Einstellungen eines KUVOT-Sensors über einen USB-Adapter, ohne Fenster.

Befehle:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe zu einem Befehl: kuvot BEFEHL --help
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Befehl angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannter Befehl: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgebrochen: ohne Terminal nur mit --yes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler: Falsche Datei!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; schalte Gerät in den Updatemodus !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updatemodus eingeschaltet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übertrage die Einstellungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übertrage</source>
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
        <source>Firmware: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benötigte Manager-Version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware-ID: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ %u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapter %u: Chip-Typ %s wird nicht unterstützt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapter %u: nicht zu öffnen (Status %d). %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Adapter gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log verlangt --interval S mit S in 1-10.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log verlangt --rule up, down oder change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log verlangt --csv FILE oder --ascii FILE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--samples verlangt eine Zahl ab 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option %s verlangt einen Wert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Option: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine gültige Port-ID: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerät wurde ausgelesen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID %s liegt nicht in 0-65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set-id verlangt --id-file FILE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die ID wurde richtig übertragen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die ID wurde nicht oder falsch übertragen!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur TK wurde richtig übertragen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur TK wurde nicht oder falsch übertragen!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungen wurden übertragen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d Adapter gefunden: einen mit --port wählen (kuvot list).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapter %lu nicht gefunden oder belegt.</source>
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
        <source>Keine oder falsche Antwort vom Gerät !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEHLER IN DER DATENÜBERTRAGUNG !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelle %s liegt nicht in 0-%d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert %s liegt nicht in 0-255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannter Abgleich: %s (ref, ref-min, ref-max, gain, delay)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACHTUNG:
Verstärkung abgleichen?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACHTUNG:
Abgleich für die Referenzwerte ausführen?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACHTUNG:
Soll das EEprom an der angegebenen Adresse überschrieben werden?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACHTUNG:
Soll die eingetragene ID übertragen werden ?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACHTUNG:
Das Update wird auf eigene Gefahr durchgeführt.

Wird ein laufendes Update unterbrochen,
so ist das Gerät nicht mehr funktionsfähig!

Ich erkläre mich damit einverstanden.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapter mit Port-ID und Chip-Typ auflisten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbinden, Kennung und Versionsprüfung, trennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter und Messwerte auslesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update- und Abgleichzähler auslesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen des Geräts in eine Datei schreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen aus einer Datei übertragen und prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenzwerte, Verstärkung oder Erfassungsverzögerung abgleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur, Summen und Ausgang aufzeichnen, bis unterbrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle 256 EEPROM-Zellen auslesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine EEPROM-Zelle (0-255) auslesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine EEPROM-Zelle (0-253) schreiben und prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID und TK aus der ID-Datei übertragen und prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACHTUNG:
Sollen alle Einstellungen übertragen werden ?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option %s gehört nicht zu %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Sensor wartet in seinem Bootloader auf ein Programm. Wiederherstellen mit: kuvot --yes flash --recover %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufzeichnung beendet (%s): %d Datensätze in %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgebrochen (%s): die Übertragung der Firmware ist unvollständig, der Sensor wartet in seinem Bootloader auf ein Programm. Wiederherstellen mit: kuvot --yes flash --recover DATEI.hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgebrochen (%s): der laufende Austausch wurde beendet, der Befehl nicht zu Ende geführt; der Sensor ist wieder im Betriebsmodus, der Adapter geschlossen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgebrochen (%s): der Sensor wurde nicht angesprochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware aus einer Intel-HEX-Datei übertragen (--recover: Sensor im Bootloader)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das ist ein Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das ist keine gewöhnliche Datei (Gerät, FIFO oder Socket)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Datei oder ihr Ordner existiert nicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein Teil des Pfades ist kein Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Datei darf nicht weiter wachsen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sie ist größer als %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; kann nicht gelesen werden: %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der Ordner &quot;%s&quot; existiert nicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%s&quot; ist kein Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Berechtigung im Ordner &quot;%s&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; kann nicht geschrieben werden: %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Dateiname muss &quot;KUVO&quot; enthalten und auf &quot;.hex&quot; enden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %d: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die ID-Datei &quot;%s&quot; ist keine gültige JSON-Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die ID-Datei &quot;%s&quot; enthält keine Liste &quot;IDS&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; enthält keinen Abschnitt [KUVOT] mit Einstellungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Datei &quot;%s&quot; fehlt der Schlüssel %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Datei &quot;%s&quot; liegt %s=%s nicht im Bereich %d-%d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der simulierte Sensor in &quot;%1&quot; ist belegt: ein anderes Programm arbeitet mit ihm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  130  durch SIGINT abgebrochen, 143 durch SIGTERM: der laufende Austausch wird beendet,
       der Sensor in den Betriebsmodus geschaltet (nach flash: im Bootloader, flash --recover);
       log endet so regulär mit 0
  3 gilt auch für einen belegten Zustandsordner, 6 auch für eine Ausgabedatei oder einen
  Zustandsordner, die sich nicht verwenden lassen.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-q und -v schließen einander aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreibe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die ID-Zellen 200 und 201 blieben wie sie waren (mit --with-id auch sie schreiben).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d Zellen geschrieben und geprüft.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nichts getan: der Sensor wurde nicht angesprochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist in Ordnung: %d Blöcke zu je 64 Bytes würden übertragen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Adapter lassen sich nicht auflisten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine oder falsche Antwort vom Gerät</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report verlangt --out FILE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der Sensor hat sich nicht gemeldet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht jeder Schritt gelang; der Bericht sagt, welcher nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: Sensor %d, Datei %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d Parameter weichen von der Datei ab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Sensor hält die Einstellungen der Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die EEPROM-Zellen 0-253 des Sensors mit dem Inhalt von &quot;%s&quot; überschreiben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Zeile je Adapter: Port-ID, Tabulator, Chip-Typ. Ohne Adapter gibt es
keine Ausgabe und den Status 0.
  --json  ein JSON-Objekt (Aufbau im README)

Beispiel: kuvot list --json
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware, benötigte Manager-Version, Hardware-ID und ob dieser Manager passt.
  --json  ein JSON-Objekt (Aufbau im README)

Beispiel: kuvot --port 305419896 info
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Zeile NAME=WERT je Parameter und Messwert, roh.
  --json  ein JSON-Objekt, dazu entschlüsselt mit Einheit: Temperatur in °C,
          Verzögerungen in µs, Mindestzeit in ms, Ausgangsspannung in V

Beispiel: kuvot read --json &gt; sensor.json
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die vier Zähler: Updates, Abgleich RefMax, Abgleich RefMin, Abgleich Poti.
  --json  ein JSON-Objekt (Aufbau im README)

Beispiel: kuvot counters
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE.ini  Einstellungsdatei (Windows-1252, CR LF); ihre fremden Zeilen bleiben.
Das Ziel wird geprüft, bevor der Adapter geöffnet wird.

Beispiel: kuvot save linie-7.ini
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE.ini  mit Abschnitt [KUVOT] und allen elf Parametern, jeder im Bereich
          seines Editors; sonst wird nichts gesendet (Status 6).

Beispiel: kuvot --yes load linie-7.ini
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter des Geräts mit einer Datei vergleichen, ohne zu schreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE.ini  wie bei load. Jede Abweichung eine Zeile NAME: Sensor X, Datei Y;
          Status 5, wenn es eine gibt.

Beispiel: kuvot verify linie-7.ini || echo abweichend
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  ref      beide Referenzwerte, erst der untere, dann der obere
  ref-min  nur der untere Referenzwert
  ref-max  nur der obere Referenzwert
  gain     Verstärkung: die drei Potis, danach beide Referenzwerte (einige s)
  delay    Erfassungsverzögerung: vier Codes je 1 s, die besten gesendet

Beispiel: kuvot --yes calibrate ref
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --interval S   Sekunden zwischen zwei Messungen, 1-10
  --rule up|down|change
                 speichern, wenn die Temperatur steigt, fällt oder sich
                 ändert, und bei jedem Wechsel des Ausgangs
  --csv FILE     CSV-Datei (Windows-1252, CR LF), an die angehängt wird
  --ascii FILE   ebenso als ASCII-Datei
  --samples N    nach N Messungen enden; ohne: bis Strg-C (Status 0)
Auf stdout eine Kopfzeile und je Datensatz eine Zeile mit Zeitstempel.

Beispiel: kuvot log --interval 5 --rule change --csv nacht.csv --samples 720
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne Option eine Zeile je Zelle.
  --out FILE  alle Zellen in FILE: 256 Bytes roh, als Intel-HEX bei Endung .hex
  --json      ein JSON-Objekt (Aufbau im README)

Beispiel: kuvot dump --out sensor-301.bin
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM-Zellen 0-253 aus einem Speicherabbild schreiben und prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE  ein Abbild von dump --out: 256 Bytes roh oder Intel-HEX (.hex) mit allen
      Zellen; jede geschriebene Zelle wird zurückgelesen.
  --with-id  auch die ID-Zellen 200 und 201 schreiben; ohne bleiben sie, so
             dass ein Abbild keinem anderen Sensor seine ID gibt

Beispiel: kuvot --yes restore sensor-301.bin
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CELL  0-255, dezimal oder mit 0x hexadezimal
  --json  ein JSON-Objekt (Aufbau im README)

Beispiel: kuvot peek 0x1E
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CELL   0-253 (254 und 255 sind die Lese- und Befehlsadresse)
VALUE  0-255; beide dezimal oder mit 0x. Die Zelle wird zurückgelesen.

Beispiel: kuvot --yes poke 30 77
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID  0-65535
  --id-file FILE  JSON-ID-Datei mit dem Eintrag der ID (TK daraus, wenn er da ist)

Beispiel: kuvot --yes set-id 301 --id-file ids.json
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE.hex  Intel-HEX; der Name enthält KUVO und endet auf .hex
  --check    nur die Datei prüfen und die Blockzahl nennen, ohne Sensor
  --recover  einen Sensor programmieren, der nach einem abgebrochenen Update
             in seinem Bootloader wartet und sich nicht mehr meldet

Beispiel: kuvot --yes flash KUVOT_V24.hex
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servicebericht als JSON-Dokument schreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --out FILE  ein JSON-Dokument für den Service: Version des Programms, Port-ID,
              Kennung, Versionsprüfung, Parameter und Messwerte, Zähler und
              256 Zellen; ein Schritt, der nicht gelang, steht mit Grund darin

Beispiel: kuvot report --out service-301.json
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; hat %d Bytes, ein Speicherabbild hat 256.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; ist keine gültige Intel-HEX-Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; gibt Zelle %d nicht an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; enthält Daten nach Zelle 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit (°C) / Summe / SummeTK / ADCTemp  /Q  #Datensatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Erfassungsverzögerung des Sensors (Zelle 11) ist noch ein Versuchswert; den Abgleich wiederholen oder die Einstellungen neu laden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -q, --quiet            nur Ergebnisse und Fehler ausgeben
  -v, --verbose          dazu die Ablaufzeilen (Kennungsbytes, Zellen, Bootloader)
  -V                     wie --version
  --                     Ende der Optionen
Optionen dürfen vor oder nach dem Befehl stehen; Kurzoptionen lassen sich verbinden (-yq).
--simulator-state schließt --simulator ein; eine Option, die der Befehl nicht kennt, wird abgelehnt.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoggerWindow</name>
    <message>
        <source>Datenlogger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten Anzeigen/Speichern als</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur Anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern bei Temperaturänderung oder Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufsteigend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absteigend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abtastrate in Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1Sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2Sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3Sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4Sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5Sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6Sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7Sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8Sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9Sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10Sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trennzeichen für CSV-Datensatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp [°C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SummeTK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADCTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Datenlogger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei auswählen und Aufzeichnung starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Datenlogger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufzeichnung beenden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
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
        <source>Offset für Dynamisch(=Mindeswert)</source>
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
</context>
<context>
    <name>kuvot::EepromWindow</name>
    <message>
        <source>FEHLER:
Der eingetragene Wert ist falsch!

(Bereich %d-%d)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine oder falsche Antwort vom Gerät !!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvot::LoggerWindow</name>
    <message>
        <source>Daten (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuvot::MainWindow</name>
    <message>
        <source>KUVO(T)-Manager V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; Abgleich für Verstärkung wird ausgeführt !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEHLER IN DER DATENÜBERTRAGUNG !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgleich fertig !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine oder falsche Antwort vom Gerät !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgleich OK -&gt; %d</source>
        <translation type="unfinished"></translation>
    </message>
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
        <source>Fehler: Falsche Datei!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; schalte Gerät in den Updatemodus !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updatemodus eingeschaltet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEHLER:
Die eingetragene ID ist keine ganze Zahl!

(Bereich 0-65535)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEHLER:
Die eingetragene ID ist falsch!

(Bereich 0-65535)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEHLER:
Kein Pfad für die ID-Datei eingetragen !!!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die ID wurde richtig übertragen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die ID wurde nicht oder falsch übertragen!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur TK wurde richtig übertragen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur TK wurde nicht oder falsch übertragen!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen (*.ini)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellung &quot;%1&quot; konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnhinweise wurden deaktiviert !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnhinweise wurden aktiviert !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... wurde aktiviert !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... wurde deaktiviert !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenausgabe wurde temporär aktiviert !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
