<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>EepromWindow</name>
    <message>
        <source>EEprom</source>
        <translation>EEPROM</translation>
    </message>
    <message>
        <source>WriteEEprom</source>
        <translation>Write EEPROM</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Addr.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>ReadEEprom</source>
        <translation>Read EEPROM</translation>
    </message>
    <message>
        <source>from</source>
        <translation>from</translation>
    </message>
    <message>
        <source>to</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>Read All</translation>
    </message>
</context>
<context>
    <name>KUVOT</name>
    <message>
        <source>Min(Einschaltwert) muss immer grösser als Max(Ausschaltwert) sein !!!</source>
        <translation>Min(switch-on value) must always be greater than Max(switch-off value) !!!</translation>
    </message>
    <message>
        <source>Offset-Min muss immer grösser als Offset-Max sein !!!</source>
        <translation>Offset-Min must always be greater than Offset-Max !!!</translation>
    </message>
    <message>
        <source>Der USB-Adapter ist belegt: ein anderes Programm oder ein Treiber des Systems benutzt ihn.</source>
        <translation>The USB adapter is busy: another program or a system driver is using it.</translation>
    </message>
    <message>
        <source>Der USB-Adapter ist nicht mehr angeschlossen.</source>
        <translation>The USB adapter is no longer plugged in.</translation>
    </message>
    <message>
        <source>Der USB-Adapter lässt sich nicht öffnen.</source>
        <translation>The USB adapter cannot be opened.</translation>
    </message>
    <message>
        <source>Der USB-Zugriff des Systems ist nicht verfügbar.</source>
        <translation>The system&apos;s USB access is not available.</translation>
    </message>
    <message>
        <source>Die Verbindung zum USB-Adapter ist unterbrochen.</source>
        <translation>The connection to the USB adapter has been interrupted.</translation>
    </message>
    <message>
        <source>Das EEPROM des USB-Adapters lässt sich nicht lesen.</source>
        <translation>The EEPROM of the USB adapter cannot be read.</translation>
    </message>
    <message>
        <source>CBUS2 und CBUS3 sind im EEPROM des USB-Adapters nicht als I/O eingestellt: der Sensor lässt sich mit diesem Adapter nicht umschalten.</source>
        <translation>CBUS2 and CBUS3 are not set up as I/O in the EEPROM of the USB adapter: the sensor cannot be switched over with this adapter.</translation>
    </message>
    <message>
        <source>%d,5us keine Messung</source>
        <translation>%d,5us no measurement</translation>
    </message>
    <message>
        <source>%d,5us Max:%d  Max:%d  Diff:%i</source>
        <translation>%d,5us Max:%d  Max:%d  Diff:%i</translation>
    </message>
    <message>
        <source>Keine Messung, Verzögerung bleibt %d,5us</source>
        <translation>No measurement, acquisition delay stays at %d,5us</translation>
    </message>
    <message>
        <source>Update: %d</source>
        <translation>Update: %d</translation>
    </message>
    <message>
        <source>Abgleich RefMax: %d</source>
        <translation>RefMax calibration: %d</translation>
    </message>
    <message>
        <source>Abgleich RefMin: %d</source>
        <translation>RefMin calibration: %d</translation>
    </message>
    <message>
        <source>Abgleich Poti: %d</source>
        <translation>Pot calibration: %d</translation>
    </message>
    <message>
        <source>Poti0, niedrigster Wert erreicht !</source>
        <translation>Pot0, lowest value reached !</translation>
    </message>
    <message>
        <source>Poti1, niedrigster Wert erreicht !</source>
        <translation>Pot1, lowest value reached !</translation>
    </message>
    <message>
        <source>Poti2, niedrigster Wert erreicht !</source>
        <translation>Pot2, lowest value reached !</translation>
    </message>
    <message>
        <source>Poti0, höchster Wert erreicht !</source>
        <translation>Pot0, highest value reached !</translation>
    </message>
    <message>
        <source>Poti1, höchster Wert erreicht !</source>
        <translation>Pot1, highest value reached !</translation>
    </message>
    <message>
        <source>Poti2, höchster Wert erreicht !</source>
        <translation>Pot2, highest value reached !</translation>
    </message>
    <message>
        <source>ACHTUNG:
Abgleich für unteren Referenzwert ausführen?
</source>
        <translation>ATTENTION:
Calibrate the lower reference value?
</translation>
    </message>
    <message>
        <source>-&gt; Abgleich für unteren Referenzwert wird ausgeführt !</source>
        <translation>-&gt; Calibrating the lower reference value !</translation>
    </message>
    <message>
        <source>FEHLER: Differenz zu Referenz Max zu klein -&gt; %d</source>
        <translation>ERROR: Difference to reference Max too small -&gt; %d</translation>
    </message>
    <message>
        <source>ACHTUNG:
Abgleich für oberen Referenzwert ausführen?
</source>
        <translation>ATTENTION:
Calibrate the upper reference value?
</translation>
    </message>
    <message>
        <source>-&gt; Abgleich für oberen Referenzwert wird ausgeführt !</source>
        <translation>-&gt; Calibrating the upper reference value !</translation>
    </message>
    <message>
        <source>FEHLER: Differenz zu Referenz Min zu klein -&gt; %d</source>
        <translation>ERROR: Difference to reference Min too small -&gt; %d</translation>
    </message>
    <message>
        <source>Summe    :</source>
        <translation>Sum      :</translation>
    </message>
    <message>
        <source>SummeTK  :</source>
        <translation>Sum T.C. :</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Öffner</source>
        <translation>N.C.</translation>
    </message>
    <message>
        <source>Schließer</source>
        <translation>N.O.</translation>
    </message>
    <message>
        <source>RefMin   :</source>
        <translation>RefMin   :</translation>
    </message>
    <message>
        <source>LevelMax :</source>
        <translation>LevelMax :</translation>
    </message>
    <message>
        <source>MessSwitch:</source>
        <translation>MeasSwitch:</translation>
    </message>
    <message>
        <source>LevelMin :</source>
        <translation>LevelMin :</translation>
    </message>
    <message>
        <source>DeltaLevel:-</source>
        <translation>DeltaLevel:-</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Dyn=</source>
        <translation>Dyn=</translation>
    </message>
    <message>
        <source>Fehler: %s</source>
        <translation>Error: %s</translation>
    </message>
    <message>
        <source>Verbindungsaufbau</source>
        <translation>Establishing connection</translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Ungültige oder keine Antwort beim Verbindungsaufbau</source>
        <translation>Invalid or no answer while establishing the connection</translation>
    </message>
    <message>
        <source>Block %d von %d</source>
        <translation>Block %d of %d</translation>
    </message>
    <message>
        <source>Warte auf Blockprogrammierung:</source>
        <translation>Waiting for block programming:</translation>
    </message>
    <message>
        <source>Block ok</source>
        <translation>Block ok</translation>
    </message>
    <message>
        <source>Block fehlerhaft!</source>
        <translation>Block faulty!</translation>
    </message>
    <message>
        <source>Block %d ist nach %d Versuchen noch fehlerhaft</source>
        <translation>Block %d is still faulty after %d attempts</translation>
    </message>
    <message>
        <source>Unbekannte Blockantwort</source>
        <translation>Unknown block answer</translation>
    </message>
    <message>
        <source>Programmierung erfolgreich!
Bitte neu verbinden!</source>
        <translation>Programming successful!
Please reconnect!</translation>
    </message>
    <message>
        <source>Programmierung fehlgeschlagen!</source>
        <translation>Programming failed!</translation>
    </message>
    <message>
        <source>Fehler: kann Datei nicht öffnen</source>
        <translation>Error: cannot open file</translation>
    </message>
    <message>
        <source>Fehler: Datei %s ist kein gueltges Hex-File
</source>
        <translation>Error: file %s is not a valid hex file
</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Daten für den Programmbereich</source>
        <translation>The file contains no data for the program area</translation>
    </message>
    <message>
        <source>Keine Zugriffsrechte auf den USB-Adapter: das Paket kuvot-manager (udev-Regel 70-kuvot-adapter.rules) installieren und den Adapter neu einstecken; außerhalb der Sitzung am Bildschirm zusätzlich den Benutzer in die Gruppe plugdev aufnehmen.</source>
        <translation>No access rights to the USB adapter: install the package kuvot-manager (udev rule 70-kuvot-adapter.rules) and plug the adapter in again; outside the desktop session, also add the user to the group plugdev.</translation>
    </message>
    <message>
        <source>Gespeicherter Wert &quot;%1&quot; ist ungültig, der Vorgabewert gilt.</source>
        <translation>Stored value &quot;%1&quot; is invalid, the default value applies.</translation>
    </message>
    <message>
        <source>Die gespeicherten Einstellungen in &quot;%1&quot; sind beschädigt, was sich nicht lesen ließ, hat seinen Vorgabewert.</source>
        <translation>The stored settings in &quot;%1&quot; are damaged; whatever could not be read has its default value.</translation>
    </message>
    <message>
        <source>Die gespeicherten Einstellungen in &quot;%1&quot; konnten nicht gelesen werden, es gelten die Vorgabewerte.</source>
        <translation>The stored settings in &quot;%1&quot; could not be read; the default values apply.</translation>
    </message>
    <message>
        <source>Abgleich OK -&gt; %d</source>
        <translation>Calibration OK -&gt; %d</translation>
    </message>
    <message>
        <source>Abgleich nicht ausgeführt, Status %d</source>
        <translation>Calibration not carried out, status %d</translation>
    </message>
    <message>
        <source>-&gt; Abgleich für Verstärkung wird ausgeführt !</source>
        <translation>-&gt; Calibrating the gain !</translation>
    </message>
    <message>
        <source>Abgleich fertig !</source>
        <translation>Calibration finished !</translation>
    </message>
    <message>
        <source>Zelle %d hält den Wert %d nicht.</source>
        <translation>Cell %d does not hold the value %d.</translation>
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
        <translation>Options:
  --port ID              the adapter with this port ID (without: the only one attached)
  --simulator            use the simulated sensor instead of real adapters
  --simulator-state DIR  keep the EEPROM cells and firmware of the simulated sensor in DIR
  -y, --yes              carry out changing commands without asking
  -h, --help             this help
      --version          print the version
</translation>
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
        <translation>Exit status:
  0  success
  1  the device did not carry out the step
  2  wrong command line
  3  no adapter, adapter not found or cannot be opened
  4  no or wrong answer from the device
  5  verification failed
  6  faulty input file
  7  refused (No, or no --yes without a terminal)
</translation>
    </message>
    <message>
        <source>Hilfe: kuvot --help</source>
        <translation>Help: kuvot --help</translation>
    </message>
    <message>
        <source>Aufruf: </source>
        <translation>Usage: </translation>
    </message>
    <message>
        <source>Aufruf: kuvot [OPTIONS] BEFEHL [ARGUMENTE]

Einstellungen eines KUVOT-Sensors über einen USB-Adapter, ohne Fenster.

Befehle:
</source>
        <translation>Usage: kuvot [OPTIONS] COMMAND [ARGUMENTS]

Settings of a KUVOT sensor through a USB adapter, without a window.

Commands:
</translation>
    </message>
    <message>
        <source>Hilfe zu einem Befehl: kuvot BEFEHL --help
</source>
        <translation>Help on a command: kuvot COMMAND --help
</translation>
    </message>
    <message>
        <source>Kein Befehl angegeben.</source>
        <translation>No command given.</translation>
    </message>
    <message>
        <source>Unbekannter Befehl: %s</source>
        <translation>Unknown command: %s</translation>
    </message>
    <message>
        <source>Abgebrochen: ohne Terminal nur mit --yes.</source>
        <translation>Cancelled: without a terminal only with --yes.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Fehler: Falsche Datei!!!</source>
        <translation>Error: Wrong file!!!</translation>
    </message>
    <message>
        <source>-&gt; schalte Gerät in den Updatemodus !</source>
        <translation>-&gt; switching the device to update mode !</translation>
    </message>
    <message>
        <source>Updatemodus eingeschaltet!</source>
        <translation>Update mode switched on!</translation>
    </message>
    <message>
        <source>Übertrage die Einstellungen...</source>
        <translation>Sending the settings...</translation>
    </message>
    <message>
        <source>Übertrage</source>
        <translation>Sending</translation>
    </message>
    <message>
        <source>Prüfe die Übertragung...</source>
        <translation>Checking the transfer...</translation>
    </message>
    <message>
        <source>Fehler beim Auslesen der Einstellungen!</source>
        <translation>Error reading the settings!</translation>
    </message>
    <message>
        <source>Fehler beim Übertragen der Einstellungen!</source>
        <translation>Error sending the settings!</translation>
    </message>
    <message>
        <source>Firmware: </source>
        <translation>Firmware: </translation>
    </message>
    <message>
        <source>Benötigte Manager-Version: </source>
        <translation>Required manager version: </translation>
    </message>
    <message>
        <source>Hardware-ID: </source>
        <translation>Hardware ID: </translation>
    </message>
    <message>
        <source>Typ %u</source>
        <translation>Type %u</translation>
    </message>
    <message>
        <source>Adapter %u: Chip-Typ %s wird nicht unterstützt.</source>
        <translation>Adapter %u: chip type %s is not supported.</translation>
    </message>
    <message>
        <source>Adapter %u: nicht zu öffnen (Status %d). %s</source>
        <translation>Adapter %u: cannot be opened (status %d). %s</translation>
    </message>
    <message>
        <source>Kein Adapter gefunden.</source>
        <translation>No adapter found.</translation>
    </message>
    <message>
        <source>log verlangt --interval S mit S in 1-10.</source>
        <translation>log requires --interval S with S in 1-10.</translation>
    </message>
    <message>
        <source>log verlangt --rule up, down oder change.</source>
        <translation>log requires --rule up, down or change.</translation>
    </message>
    <message>
        <source>log verlangt --csv FILE oder --ascii FILE.</source>
        <translation>log requires --csv FILE or --ascii FILE.</translation>
    </message>
    <message>
        <source>--samples verlangt eine Zahl ab 1.</source>
        <translation>--samples requires a number of 1 or more.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>Option %s verlangt einen Wert.</source>
        <translation>Option %s requires a value.</translation>
    </message>
    <message>
        <source>Unbekannte Option: %s</source>
        <translation>Unknown option: %s</translation>
    </message>
    <message>
        <source>Keine gültige Port-ID: %s</source>
        <translation>Not a valid port ID: %s</translation>
    </message>
    <message>
        <source>Gerät wurde ausgelesen!</source>
        <translation>Device has been read!</translation>
    </message>
    <message>
        <source>ID %s liegt nicht in 0-65535.</source>
        <translation>ID %s is not in 0-65535.</translation>
    </message>
    <message>
        <source>set-id verlangt --id-file FILE.</source>
        <translation>set-id requires --id-file FILE.</translation>
    </message>
    <message>
        <source>Die ID wurde richtig übertragen.</source>
        <translation>The ID was sent correctly.</translation>
    </message>
    <message>
        <source>Die ID wurde nicht oder falsch übertragen!!!</source>
        <translation>The ID was not sent or sent incorrectly!!!</translation>
    </message>
    <message>
        <source>Temperatur TK wurde richtig übertragen.</source>
        <translation>The T.C. value was sent correctly.</translation>
    </message>
    <message>
        <source>Temperatur TK wurde nicht oder falsch übertragen!!!</source>
        <translation>The T.C. value was not sent or sent incorrectly!!!</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden übertragen!</source>
        <translation>The settings have been sent!</translation>
    </message>
    <message>
        <source>%d Adapter gefunden: einen mit --port wählen (kuvot list).</source>
        <translation>%d adapters found: choose one with --port (kuvot list).</translation>
    </message>
    <message>
        <source>Adapter %lu nicht gefunden oder belegt.</source>
        <translation>Adapter %lu not found or busy.</translation>
    </message>
    <message>
        <source>NICHT verbunden(1) !</source>
        <translation>NOT connected(1) !</translation>
    </message>
    <message>
        <source>NICHT verbunden(2) !</source>
        <translation>NOT connected(2) !</translation>
    </message>
    <message>
        <source>Mit Gerät verbunden. ID: %d</source>
        <translation>Connected to device. ID: %d</translation>
    </message>
    <message>
        <source>Keine oder falsche Antwort vom Gerät !!!</source>
        <translation>No or wrong answer from the device !!!</translation>
    </message>
    <message>
        <source>FEHLER IN DER DATENÜBERTRAGUNG !!!</source>
        <translation>ERROR IN DATA TRANSFER !!!</translation>
    </message>
    <message>
        <source>Zelle %s liegt nicht in 0-%d.</source>
        <translation>Cell %s is not in 0-%d.</translation>
    </message>
    <message>
        <source>Wert %s liegt nicht in 0-255.</source>
        <translation>Value %s is not in 0-255.</translation>
    </message>
    <message>
        <source>Unbekannter Abgleich: %s (ref, ref-min, ref-max, gain, delay)</source>
        <translation>Unknown calibration: %s (ref, ref-min, ref-max, gain, delay)</translation>
    </message>
    <message>
        <source>ACHTUNG:
Verstärkung abgleichen?
</source>
        <translation>ATTENTION:
Calibrate the gain?
</translation>
    </message>
    <message>
        <source>ACHTUNG:
Abgleich für die Referenzwerte ausführen?
</source>
        <translation>ATTENTION:
Calibrate the reference values?
</translation>
    </message>
    <message>
        <source>ACHTUNG:
Soll das EEprom an der angegebenen Adresse überschrieben werden?
</source>
        <translation>ATTENTION:
Overwrite the EEPROM at the given address?
</translation>
    </message>
    <message>
        <source>ACHTUNG:
Soll die eingetragene ID übertragen werden ?
</source>
        <translation>ATTENTION:
Send the ID entered ?
</translation>
    </message>
    <message>
        <source>ACHTUNG:
Das Update wird auf eigene Gefahr durchgeführt.

Wird ein laufendes Update unterbrochen,
so ist das Gerät nicht mehr funktionsfähig!

Ich erkläre mich damit einverstanden.
</source>
        <translation>ATTENTION:
The update is carried out at your own risk.

If an update in progress is interrupted,
the device will no longer work!

I agree to this.
</translation>
    </message>
    <message>
        <source>Adapter mit Port-ID und Chip-Typ auflisten</source>
        <translation>List adapters with port ID and chip type</translation>
    </message>
    <message>
        <source>Verbinden, Kennung und Versionsprüfung, trennen</source>
        <translation>Connect, identification and version check, disconnect</translation>
    </message>
    <message>
        <source>Parameter und Messwerte auslesen</source>
        <translation>Read parameters and measured values</translation>
    </message>
    <message>
        <source>Update- und Abgleichzähler auslesen</source>
        <translation>Read update and calibration counters</translation>
    </message>
    <message>
        <source>Einstellungen des Geräts in eine Datei schreiben</source>
        <translation>Write the device&apos;s settings to a file</translation>
    </message>
    <message>
        <source>Einstellungen aus einer Datei übertragen und prüfen</source>
        <translation>Send settings from a file and verify them</translation>
    </message>
    <message>
        <source>Referenzwerte, Verstärkung oder Erfassungsverzögerung abgleichen</source>
        <translation>Calibrate reference values, gain or acquisition delay</translation>
    </message>
    <message>
        <source>Temperatur, Summen und Ausgang aufzeichnen, bis unterbrochen</source>
        <translation>Record temperature, sums and output until interrupted</translation>
    </message>
    <message>
        <source>Alle 256 EEPROM-Zellen auslesen</source>
        <translation>Read all 256 EEPROM cells</translation>
    </message>
    <message>
        <source>Eine EEPROM-Zelle (0-255) auslesen</source>
        <translation>Read one EEPROM cell (0-255)</translation>
    </message>
    <message>
        <source>Eine EEPROM-Zelle (0-253) schreiben und prüfen</source>
        <translation>Write one EEPROM cell (0-253) and verify it</translation>
    </message>
    <message>
        <source>ID und TK aus der ID-Datei übertragen und prüfen</source>
        <translation>Send ID and T.C. from the ID file and verify them</translation>
    </message>
    <message>
        <source>ACHTUNG:
Sollen alle Einstellungen übertragen werden ?
</source>
        <translation>ATTENTION:
Send all settings ?
</translation>
    </message>
    <message>
        <source>------ Suche Ports ------</source>
        <translation>------ Searching for ports ------</translation>
    </message>
    <message>
        <source>%d Ports gefunden:</source>
        <translation>%d ports found:</translation>
    </message>
    <message>
        <source>%d. port-ID: %lu</source>
        <translation>%d. port ID: %lu</translation>
    </message>
    <message>
        <source>Verbindung getrennt, Gerät im Betriebsmodus !</source>
        <translation>Disconnected, device in operating mode !</translation>
    </message>
    <message>
        <source>Möglicherweise falsche Version</source>
        <translation>Possibly wrong version</translation>
    </message>
    <message>
        <source>Ausgelesene Werte Nr.</source>
        <translation>Read-out values no.</translation>
    </message>
    <message>
        <source>KUVO(T)-Manager V</source>
        <translation>KUVO(T) Manager V</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden.</source>
        <translation>The settings could not be saved.</translation>
    </message>
    <message>
        <source>FEHLER:
Die eingetragene ID ist keine ganze Zahl!

(Bereich 0-65535)
</source>
        <translation>ERROR:
The ID entered is not a whole number!

(Range 0-65535)
</translation>
    </message>
    <message>
        <source>FEHLER:
Die eingetragene ID ist falsch!

(Bereich 0-65535)
</source>
        <translation>ERROR:
The ID entered is wrong!

(Range 0-65535)
</translation>
    </message>
    <message>
        <source>FEHLER:
Kein Pfad für die ID-Datei eingetragen !!!
</source>
        <translation>ERROR:
No path entered for the ID file !!!
</translation>
    </message>
    <message>
        <source>Die Einstellung &quot;%1&quot; konnte nicht gespeichert werden.</source>
        <translation>The setting &quot;%1&quot; could not be saved.</translation>
    </message>
    <message>
        <source>Warnhinweise wurden deaktiviert !</source>
        <translation>Warnings have been deactivated !</translation>
    </message>
    <message>
        <source>Warnhinweise wurden aktiviert !</source>
        <translation>Warnings have been activated !</translation>
    </message>
    <message>
        <source>... wurde aktiviert !</source>
        <translation>... has been activated !</translation>
    </message>
    <message>
        <source>... wurde deaktiviert !</source>
        <translation>... has been deactivated !</translation>
    </message>
    <message>
        <source>Datenausgabe wurde temporär aktiviert !</source>
        <translation>Data output has been activated temporarily !</translation>
    </message>
    <message>
        <source>Einstellungen (*.ini)</source>
        <translation>Settings (*.ini)</translation>
    </message>
    <message>
        <source>FEHLER:
Der eingetragene Wert ist falsch!

(Bereich %d-%d)
</source>
        <translation>ERROR:
The value entered is wrong!

(Range %d-%d)
</translation>
    </message>
    <message>
        <source>Daten (*.txt)</source>
        <translation>Data (*.txt)</translation>
    </message>
    <message>
        <source>Daten (*.csv)</source>
        <translation>Data (*.csv)</translation>
    </message>
    <message>
        <source>--simulator-state braucht den Ordner für den Zustand des Simulators.</source>
        <translation>--simulator-state needs the folder for the state of the simulator.</translation>
    </message>
    <message>
        <source>Kalibrierung läuft, bitte warten....</source>
        <translation>Calibration running, please wait....</translation>
    </message>
    <message>
        <source>Kalibrierung beendet, Werte sind übertragen</source>
        <translation>Calibration finished, values have been sent</translation>
    </message>
    <message>
        <source> [j/N] </source>
        <translation> [y/N] </translation>
    </message>
    <message>
        <source>Die Datei %s ist kein Speicherabbild des Simulators: erwartet %d Bytes.</source>
        <translation>The file %s is no memory image of the simulator: %d bytes expected.</translation>
    </message>
    <message>
        <source>Der Ordner %s für den Zustand des Simulators lässt sich nicht anlegen.</source>
        <translation>The folder %s for the state of the simulator cannot be created.</translation>
    </message>
    <message>
        <source>Die Datei %s des Simulators lässt sich nicht schreiben.</source>
        <translation>The simulator&apos;s file %s cannot be written.</translation>
    </message>
    <message>
        <source>Die Datei %s des Simulators lässt sich nicht ersetzen: %s</source>
        <translation>The simulator&apos;s file %s cannot be replaced: %s</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Diagramm Referenzwerte</source>
        <translation>Chart of the reference values</translation>
    </message>
    <message>
        <source>Diagramm Maxima</source>
        <translation>Chart of the maxima</translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Beschreibung zur Einstellung</source>
        <translation>Description of the settings</translation>
    </message>
    <message>
        <source>Ausg. Mindestzeit</source>
        <translation>Min. output time</translation>
    </message>
    <message>
        <source>Mess-Zyklen, von schnell bis genau</source>
        <translation>Measuring cycles, from fast to exact</translation>
    </message>
    <message>
        <source>Pfad der ID-Datei</source>
        <translation>Path of the ID file</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Alle Daten aus dem Gerät auslesen</source>
        <translation>Read all data from the device</translation>
    </message>
    <message>
        <source>Gerät dauernd auslesen</source>
        <translation>Read the device continuously</translation>
    </message>
    <message>
        <source>Dongle suchen</source>
        <translation>Search for adapters</translation>
    </message>
    <message>
        <source>Dongle</source>
        <translation>Dongle</translation>
    </message>
    <message>
        <source>Setup, Anpassung der Mess-Zyklen</source>
        <translation>Setup, adjustment of the measuring cycles</translation>
    </message>
    <message>
        <source>Setup, Verzögerung bis zur ADC-Messung CH0</source>
        <translation>Setup, acquisition delay until the ADC measurement CH0</translation>
    </message>
    <message>
        <source>Setup, Verzögerung bis zur ADC-Messung CH1</source>
        <translation>Setup, acquisition delay until the ADC measurement CH1</translation>
    </message>
    <message>
        <source>Setup, Verzögerung bis zur ADC-Messung CH2</source>
        <translation>Setup, acquisition delay until the ADC measurement CH2</translation>
    </message>
    <message>
        <source>Setup, Steigung (Faktor) für Temp.Komp.</source>
        <translation>Setup, slope (factor) for temperature compensation</translation>
    </message>
    <message>
        <source>Setup, Schaltausgangstyp</source>
        <translation>Setup, switching output type</translation>
    </message>
    <message>
        <source>Setup, Temperatur-Referenzwert</source>
        <translation>Setup, temperature reference value</translation>
    </message>
    <message>
        <source>Schaltpegel statisch, Offset LevelMax</source>
        <translation>Static switching level, offset LevelMax</translation>
    </message>
    <message>
        <source>Schaltpegel statisch, Steigung LevelMax</source>
        <translation>Static switching level, slope LevelMax</translation>
    </message>
    <message>
        <source>Schaltpegel statisch, Offset LevelMin</source>
        <translation>Static switching level, offset LevelMin</translation>
    </message>
    <message>
        <source>Schaltpegel statisch, Steigung LevelMin</source>
        <translation>Static switching level, slope LevelMin</translation>
    </message>
    <message>
        <source>Schaltpegel dynamisch, Offset</source>
        <translation>Dynamic switching level, offset</translation>
    </message>
    <message>
        <source>Schaltpegel dynamisch, Schaltpegel</source>
        <translation>Dynamic switching level, switching level</translation>
    </message>
    <message>
        <source>Poti Werte, Poti0</source>
        <translation>Pot values, Pot0</translation>
    </message>
    <message>
        <source>Poti Werte, Poti1</source>
        <translation>Pot values, Pot1</translation>
    </message>
    <message>
        <source>Poti Werte, Poti2</source>
        <translation>Pot values, Pot2</translation>
    </message>
    <message>
        <source>Referenzwerte, Maximalwert</source>
        <translation>Reference values, maximum value</translation>
    </message>
    <message>
        <source>Referenzwerte, Minimalwert</source>
        <translation>Reference values, minimum value</translation>
    </message>
    <message>
        <source>%1 erhöhen</source>
        <translation>Increase %1</translation>
    </message>
    <message>
        <source>%1 verringern</source>
        <translation>Decrease %1</translation>
    </message>
    <message>
        <source>%1 senkrecht blättern</source>
        <translation>Scroll %1 vertically</translation>
    </message>
    <message>
        <source>%1 waagrecht blättern</source>
        <translation>Scroll %1 horizontally</translation>
    </message>
    <message>
        <source>Gerät V%d.%d</source>
        <translation>Device V%d.%d</translation>
    </message>
    <message>
        <source>Manager-Software V%d.%d.x ist kompatibel</source>
        <translation>Manager software V%d.%d.x is compatible</translation>
    </message>
    <message>
        <source>Falsche Manager-Software Version, benötige V%d.%d.x !!!</source>
        <translation>Wrong manager software version, V%d.%d.x required !!!</translation>
    </message>
    <message>
        <source>Die ID wurde NICHT gefunden!!!</source>
        <translation>The ID was NOT found!!!</translation>
    </message>
    <message>
        <source>Datei: V%d.%d%d</source>
        <translation>File: V%d.%d%d</translation>
    </message>
    <message>
        <source>      --lang SPRACHE     Sprache der Texte: %s (ohne: die des Systems)
</source>
        <translation>      --lang LANGUAGE    language of the texts: %s (without: the system&apos;s)
</translation>
    </message>
    <message>
        <source>--lang verlangt eine dieser Sprachen: %s</source>
        <translation>--lang requires one of these languages: %s</translation>
    </message>
    <message>
        <source>simulierten Sensor statt echter Adapter verwenden</source>
        <translation>use the simulated sensor instead of real adapters</translation>
    </message>
    <message>
        <source>EEPROM-Zellen und Firmware des simulierten Sensors in DIR halten</source>
        <translation>keep the simulated sensor&apos;s EEPROM cells and firmware in DIR</translation>
    </message>
    <message>
        <source>Sprache der Texte (ohne: die des Systems)</source>
        <translation>language of the texts (without: the system&apos;s)</translation>
    </message>
    <message>
        <source>diese Hilfe</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>Version ausgeben</source>
        <translation>print the version</translation>
    </message>
    <message>
        <source>%s nimmt keinen Wert.</source>
        <translation>%s takes no value.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument: %s</source>
        <translation>Unexpected argument: %s</translation>
    </message>
    <message>
        <source>Aufruf: kuvot-manager [OPTIONEN]

Einstellungen eines KUVOT-Sensors über einen USB-Adapter, im Fenster.

Optionen:
</source>
        <translation>Usage: kuvot-manager [OPTIONS]

Settings of a KUVOT sensor through a USB adapter, in a window.

Options:
</translation>
    </message>
    <message>
        <source>Protokoll speichern…</source>
        <translation>Save log…</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Fehler: Der Datensatz bei Adresse 0x%04X reicht in den Bootloader-Bereich ab 0x%04X</source>
        <translation>Error: the record at address 0x%04X runs into the bootloader area from 0x%04X</translation>
    </message>
    <message>
        <source>Abtastrate &quot;%1&quot; unbekannt: bitte einen Eintrag der Liste wählen.</source>
        <translation>Sampling interval &quot;%1&quot; unknown: please choose an entry from the list.</translation>
    </message>
    <message>
        <source>Die Erfassungsverzögerung des Sensors (Zelle 11) ist noch ein Versuchswert; den Abgleich wiederholen oder die Einstellungen neu laden.</source>
        <translation>The sensor&apos;s acquisition delay (cell 11) still holds a trial value; run the calibration again or load the settings again.</translation>
    </message>
    <message>
        <source>Schreibe</source>
        <translation>Writing</translation>
    </message>
    <message>
        <source>Die ID-Zellen 200 und 201 blieben wie sie waren (mit --with-id auch sie schreiben).</source>
        <translation>The ID cells 200 and 201 were left as they were (--with-id writes them too).</translation>
    </message>
    <message>
        <source>%d Zellen geschrieben und geprüft.</source>
        <translation>%d cells written and verified.</translation>
    </message>
    <message>
        <source>  -q, --quiet            nur Ergebnisse und Fehler ausgeben
  -v, --verbose          dazu die Ablaufzeilen (Kennungsbytes, Zellen, Bootloader)
  -V                     wie --version
  --                     Ende der Optionen
Optionen dürfen vor oder nach dem Befehl stehen; Kurzoptionen lassen sich verbinden (-yq).
--simulator-state schließt --simulator ein; eine Option, die der Befehl nicht kennt, wird abgelehnt.
</source>
        <translation>  -q, --quiet            print only results and errors
  -v, --verbose          also the trace lines (identity bytes, cells, bootloader)
  -V                     same as --version
  --                     end of the options
Options may stand before or after the command; short options can be combined (-yq).
--simulator-state implies --simulator; an option the command does not take is refused.
</translation>
    </message>
    <message>
        <source>Option %s gehört nicht zu %s.</source>
        <translation>Option %s does not belong to %s.</translation>
    </message>
    <message>
        <source>Nichts getan: der Sensor wurde nicht angesprochen.</source>
        <translation>Nothing done: the sensor was not addressed.</translation>
    </message>
    <message>
        <source>Die Datei ist in Ordnung: %d Blöcke zu je 64 Bytes würden übertragen.</source>
        <translation>The file is fine: %d blocks of 64 bytes each would be sent.</translation>
    </message>
    <message>
        <source>Der Sensor wartet in seinem Bootloader auf ein Programm. Wiederherstellen mit: kuvot --yes flash --recover %s</source>
        <translation>The sensor waits in its bootloader for a program. Recover with: kuvot --yes flash --recover %s</translation>
    </message>
    <message>
        <source>Die Adapter lassen sich nicht auflisten.</source>
        <translation>The adapters cannot be listed.</translation>
    </message>
    <message>
        <source>Zeit (°C) / Summe / SummeTK / ADCTemp  /Q  #Datensatz</source>
        <translation>Time (°C) / Sum / Sum T.C. / ADCTemp  /Q  #record</translation>
    </message>
    <message>
        <source>Aufzeichnung beendet (%s): %d Datensätze in %s.</source>
        <translation>Recording ended (%s): %d records in %s.</translation>
    </message>
    <message>
        <source>-q und -v schließen einander aus.</source>
        <translation>-q and -v exclude each other.</translation>
    </message>
    <message>
        <source>report verlangt --out FILE.</source>
        <translation>report requires --out FILE.</translation>
    </message>
    <message>
        <source>Nicht jeder Schritt gelang; der Bericht sagt, welcher nicht.</source>
        <translation>Not every step succeeded; the report says which did not.</translation>
    </message>
    <message>
        <source>%d Parameter weichen von der Datei ab.</source>
        <translation>%d parameters differ from the file.</translation>
    </message>
    <message>
        <source>Der Sensor hält die Einstellungen der Datei.</source>
        <translation>The sensor holds the settings of the file.</translation>
    </message>
    <message>
        <source>Abgebrochen (%s): die Übertragung der Firmware ist unvollständig, der Sensor wartet in seinem Bootloader auf ein Programm. Wiederherstellen mit: kuvot --yes flash --recover DATEI.hex</source>
        <translation>Interrupted (%s): the firmware transfer is incomplete, the sensor waits in its bootloader for a program. Recover with: kuvot --yes flash --recover FILE.hex</translation>
    </message>
    <message>
        <source>Abgebrochen (%s): der laufende Austausch wurde beendet, der Befehl nicht zu Ende geführt; der Sensor ist wieder im Betriebsmodus, der Adapter geschlossen.</source>
        <translation>Interrupted (%s): the exchange under way was finished, the command was not completed; the sensor is back in its operating mode, the adapter closed.</translation>
    </message>
    <message>
        <source>Abgebrochen (%s): der Sensor wurde nicht angesprochen.</source>
        <translation>Interrupted (%s): the sensor was not addressed.</translation>
    </message>
    <message>
        <source>Die EEPROM-Zellen 0-253 des Sensors mit dem Inhalt von &quot;%s&quot; überschreiben?</source>
        <translation>Overwrite the sensor&apos;s EEPROM cells 0-253 with the contents of &quot;%s&quot;?</translation>
    </message>
    <message>
        <source>Eine Zeile je Adapter: Port-ID, Tabulator, Chip-Typ. Ohne Adapter gibt es
keine Ausgabe und den Status 0.
  --json  ein JSON-Objekt (Aufbau im README)

Beispiel: kuvot list --json
</source>
        <translation>One line per adapter: port ID, tab, chip type. Without an adapter there is
no output and the status is 0.
  --json  one JSON object (layout in the README)

Example: kuvot list --json
</translation>
    </message>
    <message>
        <source>Firmware, benötigte Manager-Version, Hardware-ID und ob dieser Manager passt.
  --json  ein JSON-Objekt (Aufbau im README)

Beispiel: kuvot --port 305419896 info
</source>
        <translation>Firmware, required manager version, hardware ID and whether this manager fits.
  --json  one JSON object (layout in the README)

Example: kuvot --port 305419896 info
</translation>
    </message>
    <message>
        <source>Eine Zeile NAME=WERT je Parameter und Messwert, roh.
  --json  ein JSON-Objekt, dazu entschlüsselt mit Einheit: Temperatur in °C,
          Verzögerungen in µs, Mindestzeit in ms, Ausgangsspannung in V

Beispiel: kuvot read --json &gt; sensor.json
</source>
        <translation>One line NAME=VALUE per parameter and measurement, raw.
  --json  one JSON object, also decoded with the unit: temperature in °C,
          delays in µs, minimum time in ms, output voltage in V

Example: kuvot read --json &gt; sensor.json
</translation>
    </message>
    <message>
        <source>Die vier Zähler: Updates, Abgleich RefMax, Abgleich RefMin, Abgleich Poti.
  --json  ein JSON-Objekt (Aufbau im README)

Beispiel: kuvot counters
</source>
        <translation>The four counters: updates, RefMax calibrations, RefMin calibrations, pot calibrations.
  --json  one JSON object (layout in the README)

Example: kuvot counters
</translation>
    </message>
    <message>
        <source>FILE.ini  Einstellungsdatei (Windows-1252, CR LF); ihre fremden Zeilen bleiben.
Das Ziel wird geprüft, bevor der Adapter geöffnet wird.

Beispiel: kuvot save linie-7.ini
</source>
        <translation>FILE.ini  settings file (Windows-1252, CR LF); its foreign lines stay.
The target is checked before the adapter is opened.

Example: kuvot save line-7.ini
</translation>
    </message>
    <message>
        <source>FILE.ini  mit Abschnitt [KUVOT] und allen elf Parametern, jeder im Bereich
          seines Editors; sonst wird nichts gesendet (Status 6).

Beispiel: kuvot --yes load linie-7.ini
</source>
        <translation>FILE.ini  with the section [KUVOT] and all eleven parameters, each in the range
          of its editor; otherwise nothing is sent (status 6).

Example: kuvot --yes load line-7.ini
</translation>
    </message>
    <message>
        <source>Parameter des Geräts mit einer Datei vergleichen, ohne zu schreiben</source>
        <translation>Compare the device&apos;s parameters with a file, without writing</translation>
    </message>
    <message>
        <source>  ref      beide Referenzwerte, erst der untere, dann der obere
  ref-min  nur der untere Referenzwert
  ref-max  nur der obere Referenzwert
  gain     Verstärkung: die drei Potis, danach beide Referenzwerte (einige s)
  delay    Erfassungsverzögerung: vier Codes je 1 s, die besten gesendet

Beispiel: kuvot --yes calibrate ref
</source>
        <translation>  ref      both reference values, the lower one first, then the upper one
  ref-min  only the lower reference value
  ref-max  only the upper reference value
  gain     gain: the three pots, then both reference values (a few s)
  delay    acquisition delay: four codes of 1 s each, the best ones sent

Example: kuvot --yes calibrate ref
</translation>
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
        <translation>  --interval S   seconds between two measurements, 1-10
  --rule up|down|change
                 record when the temperature rises, falls or
                 changes, and at every change of the output
  --csv FILE     CSV file (Windows-1252, CR LF) that is appended to
  --ascii FILE   the same as an ASCII file
  --samples N    end after N measurements; without: until Ctrl-C (status 0)
On stdout a header line and a line with a time stamp per record.

Example: kuvot log --interval 5 --rule change --csv night.csv --samples 720
</translation>
    </message>
    <message>
        <source>Ohne Option eine Zeile je Zelle.
  --out FILE  alle Zellen in FILE: 256 Bytes roh, als Intel-HEX bei Endung .hex
  --json      ein JSON-Objekt (Aufbau im README)

Beispiel: kuvot dump --out sensor-301.bin
</source>
        <translation>Without an option one line per cell.
  --out FILE  all cells into FILE: 256 bytes raw, as Intel HEX for the ending .hex
  --json      one JSON object (layout in the README)

Example: kuvot dump --out sensor-301.bin
</translation>
    </message>
    <message>
        <source>EEPROM-Zellen 0-253 aus einem Speicherabbild schreiben und prüfen</source>
        <translation>Write EEPROM cells 0-253 from a memory image and verify them</translation>
    </message>
    <message>
        <source>FILE  ein Abbild von dump --out: 256 Bytes roh oder Intel-HEX (.hex) mit allen
      Zellen; jede geschriebene Zelle wird zurückgelesen.
  --with-id  auch die ID-Zellen 200 und 201 schreiben; ohne bleiben sie, so
             dass ein Abbild keinem anderen Sensor seine ID gibt

Beispiel: kuvot --yes restore sensor-301.bin
</source>
        <translation>FILE  an image from dump --out: 256 bytes raw or Intel HEX (.hex) with all
      cells; every cell written is read back.
  --with-id  also write the ID cells 200 and 201; without it they stay, so
             that an image gives no other sensor its ID

Example: kuvot --yes restore sensor-301.bin
</translation>
    </message>
    <message>
        <source>CELL  0-255, dezimal oder mit 0x hexadezimal
  --json  ein JSON-Objekt (Aufbau im README)

Beispiel: kuvot peek 0x1E
</source>
        <translation>CELL  0-255, decimal or hexadecimal with 0x
  --json  one JSON object (layout in the README)

Example: kuvot peek 0x1E
</translation>
    </message>
    <message>
        <source>CELL   0-253 (254 und 255 sind die Lese- und Befehlsadresse)
VALUE  0-255; beide dezimal oder mit 0x. Die Zelle wird zurückgelesen.

Beispiel: kuvot --yes poke 30 77
</source>
        <translation>CELL   0-253 (254 and 255 are the read and command addresses)
VALUE  0-255; both decimal or with 0x. The cell is read back.

Example: kuvot --yes poke 30 77
</translation>
    </message>
    <message>
        <source>ID  0-65535
  --id-file FILE  JSON-ID-Datei mit dem Eintrag der ID (TK daraus, wenn er da ist)

Beispiel: kuvot --yes set-id 301 --id-file ids.json
</source>
        <translation>ID  0-65535
  --id-file FILE  JSON ID file with the ID&apos;s entry (the T.C. from it, when given)

Example: kuvot --yes set-id 301 --id-file ids.json
</translation>
    </message>
    <message>
        <source>Firmware aus einer Intel-HEX-Datei übertragen (--recover: Sensor im Bootloader)</source>
        <translation>Flash the firmware from an Intel HEX file (--recover: sensor in its bootloader)</translation>
    </message>
    <message>
        <source>FILE.hex  Intel-HEX; der Name enthält KUVO und endet auf .hex
  --check    nur die Datei prüfen und die Blockzahl nennen, ohne Sensor
  --recover  einen Sensor programmieren, der nach einem abgebrochenen Update
             in seinem Bootloader wartet und sich nicht mehr meldet

Beispiel: kuvot --yes flash KUVOT_V24.hex
</source>
        <translation>FILE.hex  Intel HEX; the name contains KUVO and ends in .hex
  --check    only check the file and name the number of blocks, no sensor
  --recover  program a sensor that waits in its bootloader after an interrupted
             firmware update and no longer identifies itself

Example: kuvot --yes flash KUVOT_V24.hex
</translation>
    </message>
    <message>
        <source>Servicebericht als JSON-Dokument schreiben</source>
        <translation>Write a service report as a JSON document</translation>
    </message>
    <message>
        <source>  --out FILE  ein JSON-Dokument für den Service: Version des Programms, Port-ID,
              Kennung, Versionsprüfung, Parameter und Messwerte, Zähler und
              256 Zellen; ein Schritt, der nicht gelang, steht mit Grund darin

Beispiel: kuvot report --out service-301.json
</source>
        <translation>  --out FILE  one JSON document for support: the program&apos;s version, port ID,
              identity, version check, parameters and measurements, counters and
              256 cells; a step that failed is in it with its reason

Example: kuvot report --out service-301.json
</translation>
    </message>
    <message>
        <source>das ist ein Ordner</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>das ist keine gewöhnliche Datei (Gerät, FIFO oder Socket)</source>
        <translation>it is not a regular file (device, FIFO or socket)</translation>
    </message>
    <message>
        <source>die Datei oder ihr Ordner existiert nicht</source>
        <translation>the file or its folder does not exist</translation>
    </message>
    <message>
        <source>ein Teil des Pfades ist kein Ordner</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>die Datei darf nicht weiter wachsen</source>
        <translation>the file may not grow any further</translation>
    </message>
    <message>
        <source>sie ist größer als %s</source>
        <translation>it is larger than %s</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; kann nicht gelesen werden: %s.</source>
        <translation>The file &quot;%s&quot; cannot be read: %s.</translation>
    </message>
    <message>
        <source>der Ordner &quot;%s&quot; existiert nicht</source>
        <translation>the folder &quot;%s&quot; does not exist</translation>
    </message>
    <message>
        <source>&quot;%s&quot; ist kein Ordner</source>
        <translation>&quot;%s&quot; is not a folder</translation>
    </message>
    <message>
        <source>keine Berechtigung im Ordner &quot;%s&quot;</source>
        <translation>no permission in the folder &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; kann nicht geschrieben werden: %s.</source>
        <translation>The file &quot;%s&quot; cannot be written: %s.</translation>
    </message>
    <message>
        <source>%d Bytes</source>
        <translation>%d bytes</translation>
    </message>
    <message>
        <source>Der Dateiname muss &quot;KUVO&quot; enthalten und auf &quot;.hex&quot; enden.</source>
        <translation>The file name must contain &quot;KUVO&quot; and end in &quot;.hex&quot;.</translation>
    </message>
    <message>
        <source>Zeile %d: %s</source>
        <translation>Line %d: %s</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; hat %d Bytes, ein Speicherabbild hat 256.</source>
        <translation>The file &quot;%s&quot; has %d bytes; a memory image has 256.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; ist keine gültige Intel-HEX-Datei.</source>
        <translation>The file &quot;%s&quot; is not a valid Intel HEX file.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; gibt Zelle %d nicht an.</source>
        <translation>The file &quot;%s&quot; does not give cell %d.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; enthält Daten nach Zelle 255.</source>
        <translation>The file &quot;%s&quot; holds data beyond cell 255.</translation>
    </message>
    <message>
        <source>Die ID-Datei &quot;%s&quot; ist keine gültige JSON-Datei.</source>
        <translation>The ID file &quot;%s&quot; is not a valid JSON file.</translation>
    </message>
    <message>
        <source>Die ID-Datei &quot;%s&quot; enthält keine Liste &quot;IDS&quot;.</source>
        <translation>The ID file &quot;%s&quot; holds no &quot;IDS&quot; list.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; enthält keinen Abschnitt [KUVOT] mit Einstellungen.</source>
        <translation>The file &quot;%s&quot; holds no [KUVOT] section with settings.</translation>
    </message>
    <message>
        <source>In der Datei &quot;%s&quot; fehlt der Schlüssel %s.</source>
        <translation>In the file &quot;%s&quot;, the key %s is missing.</translation>
    </message>
    <message>
        <source>In der Datei &quot;%s&quot; liegt %s=%s nicht im Bereich %d-%d.</source>
        <translation>In the file &quot;%s&quot;, %s=%s is not in the range %d-%d.</translation>
    </message>
    <message>
        <source>Der simulierte Sensor in &quot;%1&quot; ist belegt: ein anderes Programm arbeitet mit ihm.</source>
        <translation>The simulated sensor in &quot;%1&quot; is in use: another program is working with it.</translation>
    </message>
    <message>
        <source>Der Ordner %s für den Zustand des Simulators lässt sich nicht sperren: %s</source>
        <translation>The folder %s for the state of the simulator cannot be locked: %s</translation>
    </message>
    <message>
        <source>%s und %s schließen einander aus.</source>
        <translation>%s and %s exclude each other.</translation>
    </message>
    <message>
        <source>  129  durch SIGHUP abgebrochen, 130 durch SIGINT, 143 durch SIGTERM, 141: die Standardausgabe
       nimmt nichts mehr an (etwa kuvot dump | head): der laufende Austausch wird beendet,
       der Sensor in den Betriebsmodus geschaltet (nach flash: im Bootloader, flash --recover);
       log endet so regulär mit 0. Ein zweites Signal beendet das Programm sofort.
  3 gilt auch für einen belegten Zustandsordner, 6 auch für eine Ausgabedatei oder einen
  Zustandsordner, die sich nicht verwenden lassen.
</source>
        <translation>  129  interrupted by SIGHUP, 130 by SIGINT, 143 by SIGTERM, 141: standard output
       takes no more (as in kuvot dump | head): the exchange under way is finished,
       the sensor switched to its operating mode (after flash: in its bootloader, flash --recover);
       log ends this way regularly with 0. A second signal ends the program at once.
  3 also stands for a state folder in use, 6 also for an output file or a
  state folder that cannot be used.
</translation>
    </message>
    <message>
        <source>FILE.ini  wie bei load. Jede Abweichung eine Zeile NAME: sensor=X file=Y;
          Status 5, wenn es eine gibt.

Beispiel: kuvot verify linie-7.ini || echo abweichend
</source>
        <translation>FILE.ini  as for load. Each difference a line NAME: sensor=X file=Y;
          status 5 when there is one.

Example: kuvot verify line-7.ini || echo different
</translation>
    </message>
</context>
<context>
    <name>LoggerWindow</name>
    <message>
        <source>Datenlogger</source>
        <translation>Data logger</translation>
    </message>
    <message>
        <source>Daten Anzeigen/Speichern als</source>
        <translation>Show/save data as</translation>
    </message>
    <message>
        <source>Nur Anzeigen</source>
        <translation>Show only</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Speichern bei Temperaturänderung oder Q</source>
        <translation>Save on temperature change or Q</translation>
    </message>
    <message>
        <source>Aufsteigend</source>
        <translation>Rising</translation>
    </message>
    <message>
        <source>Absteigend</source>
        <translation>Falling</translation>
    </message>
    <message>
        <source>Änderung</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Abtastrate in Sekunden</source>
        <translation>Sampling interval in seconds</translation>
    </message>
    <message>
        <source>1Sec</source>
        <translation>1Sec</translation>
    </message>
    <message>
        <source>2Sec</source>
        <translation>2Sec</translation>
    </message>
    <message>
        <source>3Sec</source>
        <translation>3Sec</translation>
    </message>
    <message>
        <source>4Sec</source>
        <translation>4Sec</translation>
    </message>
    <message>
        <source>5Sec</source>
        <translation>5Sec</translation>
    </message>
    <message>
        <source>6Sec</source>
        <translation>6Sec</translation>
    </message>
    <message>
        <source>7Sec</source>
        <translation>7Sec</translation>
    </message>
    <message>
        <source>8Sec</source>
        <translation>8Sec</translation>
    </message>
    <message>
        <source>9Sec</source>
        <translation>9Sec</translation>
    </message>
    <message>
        <source>10Sec</source>
        <translation>10Sec</translation>
    </message>
    <message>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <source>Trennzeichen für CSV-Datensatz</source>
        <translation>Separator for CSV records</translation>
    </message>
    <message>
        <source>Temp [°C]</source>
        <translation>Temp [°C]</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>SummeTK</source>
        <translation>Sum T.C.</translation>
    </message>
    <message>
        <source>ADCTemp</source>
        <translation>ADCTemp</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Start Datenlogger</source>
        <translation>Start data logger</translation>
    </message>
    <message>
        <source>Datei auswählen und Aufzeichnung starten</source>
        <translation>Choose a file and start recording</translation>
    </message>
    <message>
        <source>Stop Datenlogger</source>
        <translation>Stop data logger</translation>
    </message>
    <message>
        <source>Aufzeichnung beenden</source>
        <translation>Stop recording</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Zum Ref-Wert berechneter DAC Wert</source>
        <translation>DAC value calculated for the reference value</translation>
    </message>
    <message>
        <source>Linearisierter DAC Wert für DAC-Ausgabe</source>
        <translation>Linearised DAC value for the DAC output</translation>
    </message>
    <message>
        <source>Gerät NICHT trennen!</source>
        <translation>Do NOT disconnect!</translation>
    </message>
    <message>
        <source>Ausg. Mindestzeit</source>
        <translation>Min. output time</translation>
    </message>
    <message>
        <source>Mindestzeit für Ausgang Ein</source>
        <translation>Minimum time for output on</translation>
    </message>
    <message>
        <source>0-10V/10-0V</source>
        <translation>0-10V/10-0V</translation>
    </message>
    <message>
        <source>Invertieren des 0-10V Ausgangssignal</source>
        <translation>Inverts the 0-10V output signal</translation>
    </message>
    <message>
        <source>invertieren</source>
        <translation>invert</translation>
    </message>
    <message>
        <source>Messgeschwindigkeit, Genauigkeit</source>
        <translation>Measuring speed, accuracy</translation>
    </message>
    <message>
        <source>Mess-Zyklen</source>
        <translation>Meas. cycles</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>genau</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>Referenzwert beim Einschalten bestimmen</source>
        <translation>Determine the reference value at power-on</translation>
    </message>
    <message>
        <source>Auto Referenz</source>
        <translation>Auto ref.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pfad der ID-Datei...</source>
        <translation>Path of the ID file...</translation>
    </message>
    <message>
        <source>ID und evtl. Parameter ins Gerät übertragen</source>
        <translation>Send the ID and any parameters to the device</translation>
    </message>
    <message>
        <source>&amp;ID übertragen</source>
        <translation>Send &amp;ID</translation>
    </message>
    <message>
        <source>Beschreibung zur Einstellung</source>
        <translation>Description of the settings</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Default values</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Alle Daten aus dem Gerät auslesen...</source>
        <translation>Read all data from the device...</translation>
    </message>
    <message>
        <source>Gerät dauernd auslesen...</source>
        <translation>Read the device continuously...</translation>
    </message>
    <message>
        <source>Alle Einstellungen aus Datei laden...</source>
        <translation>Load all settings from a file...</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Alle Einstellungen in Datei speichern...</source>
        <translation>Save all settings to a file...</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Alle Einstellungen in das Gerät übertragen</source>
        <translation>Send all settings to the device</translation>
    </message>
    <message>
        <source>Übertragen</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Prgramm flashen...</source>
        <translation>Flash the firmware...</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Update</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Gerät Softwareversion</source>
        <translation>Device software version</translation>
    </message>
    <message>
        <source>Benötigte Version des Setup Managers</source>
        <translation>Required version of the Setup Manager</translation>
    </message>
    <message>
        <source>Gerät Hardwareversion</source>
        <translation>Device hardware version</translation>
    </message>
    <message>
        <source>Versionszuordnung auslesen...</source>
        <translation>Read the version assignment...</translation>
    </message>
    <message>
        <source>Version ?</source>
        <translation>Version ?</translation>
    </message>
    <message>
        <source>Dongle</source>
        <translation>Dongle</translation>
    </message>
    <message>
        <source>Dongle suchen...</source>
        <translation>Search for adapters...</translation>
    </message>
    <message>
        <source>Verbindung zum Gerät aktivieren</source>
        <translation>Connect to the device</translation>
    </message>
    <message>
        <source>&amp;Verbinden</source>
        <translation>&amp;Connect</translation>
    </message>
    <message>
        <source>Verbindung zum Gerät trennen</source>
        <translation>Disconnect from the device</translation>
    </message>
    <message>
        <source>&amp;Trennen</source>
        <translation>&amp;Disconnect</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Messgeschwindigkeit/Genauigkeit in Abhängigkeit der Empfindlichkeit</source>
        <translation>Measuring speed/accuracy depending on the sensitivity</translation>
    </message>
    <message>
        <source>Vorgabe bei Stat&amp;Dyn</source>
        <translation>Preset for Stat&amp;Dyn</translation>
    </message>
    <message>
        <source>Automatisch bei Stat</source>
        <translation>Automatic for Stat</translation>
    </message>
    <message>
        <source>Automatisch bei Dyn</source>
        <translation>Automatic for Dyn</translation>
    </message>
    <message>
        <source>Automatisch bei Stat&amp;Dyn</source>
        <translation>Automatic for Stat&amp;Dyn</translation>
    </message>
    <message>
        <source>Zeit (Verzögerung) nach Puls Ein, bis 1.ADC Messung CH0</source>
        <translation>Acquisition delay: time after pulse on until the 1st ADC measurement, CH0</translation>
    </message>
    <message>
        <source>Zeit (Verzögerung) nach Puls Ein, bis 1.ADC Messung CH1</source>
        <translation>Acquisition delay: time after pulse on until the 1st ADC measurement, CH1</translation>
    </message>
    <message>
        <source>Zeit (Verzögerung) nach Puls Ein, bis 1.ADC Messung CH2</source>
        <translation>Acquisition delay: time after pulse on until the 1st ADC measurement, CH2</translation>
    </message>
    <message>
        <source>Verzögerung auf optimale Differenz kalibrieren...</source>
        <translation>Calibrate the acquisition delay for the best difference...</translation>
    </message>
    <message>
        <source>Kalibrieren...</source>
        <translation>Calibrate...</translation>
    </message>
    <message>
        <source>Bandkantenregelung</source>
        <translation>Strip-edge control</translation>
    </message>
    <message>
        <source>Mit automatischer Temperaturkompensation des Messwertes</source>
        <translation>With automatic temperature compensation of the measured value</translation>
    </message>
    <message>
        <source>Temperatur Kompensation</source>
        <translation>Temp. compensation</translation>
    </message>
    <message>
        <source>Steigung(Faktor) für Temp.Komp.</source>
        <translation>Slope (factor) for temperature compensation</translation>
    </message>
    <message>
        <source>Schaltausgangstyp...</source>
        <translation>Switching output type...</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>NPN</source>
        <translation>NPN</translation>
    </message>
    <message>
        <source>Push-Pull</source>
        <translation>Push-Pull</translation>
    </message>
    <message>
        <source>Kalibrierter Temperatur Referenzwert</source>
        <translation>Calibrated temperature reference value</translation>
    </message>
    <message>
        <source>Schaltpegel statisch</source>
        <translation>Static switching level</translation>
    </message>
    <message>
        <source>Offset für LevelMax(Offen=Ausschaltwert)</source>
        <translation>Offset for LevelMax (open = switch-off value)</translation>
    </message>
    <message>
        <source>Steigung für LevelMax(Offen=Ausschaltwert)</source>
        <translation>Slope for LevelMax (open = switch-off value)</translation>
    </message>
    <message>
        <source>Ausschaltwerte über Einstellpoti</source>
        <translation>Switch-off values across the adjustment pot</translation>
    </message>
    <message>
        <source>Offset für LevelMin(Belegt=Einschaltwert)</source>
        <translation>Offset for LevelMin (covered = switch-on value)</translation>
    </message>
    <message>
        <source>Steigung für LevelMin(Belegt=Einschaltwert)</source>
        <translation>Slope for LevelMin (covered = switch-on value)</translation>
    </message>
    <message>
        <source>Einschaltwerte über Einstellpoti</source>
        <translation>Switch-on values across the adjustment pot</translation>
    </message>
    <message>
        <source>Entsprechende Hysterese der Ein/Aus Schaltwerte</source>
        <translation>Resulting hysteresis of the on/off switching values</translation>
    </message>
    <message>
        <source>Schaltpegel dynamisch</source>
        <translation>Dynamic switching level</translation>
    </message>
    <message>
        <source>Schaltpegel für Dynamisch</source>
        <translation>Switching level for dynamic mode</translation>
    </message>
    <message>
        <source>Schaltwerte über Einstellpotibereich</source>
        <translation>Switching values across the adjustment pot range</translation>
    </message>
    <message>
        <source>Poti Werte</source>
        <translation>Pot values</translation>
    </message>
    <message>
        <source>Abgleichwert für Poti0</source>
        <translation>Calibration value for Pot0</translation>
    </message>
    <message>
        <source>Abgleichwert für Poti1</source>
        <translation>Calibration value for Pot1</translation>
    </message>
    <message>
        <source>Abgleichwert für Poti2</source>
        <translation>Calibration value for Pot2</translation>
    </message>
    <message>
        <source>Verstärkung (=Potiwerte) kalibrieren...</source>
        <translation>Calibrate the gain (= pot values)...</translation>
    </message>
    <message>
        <source>Einmessen</source>
        <translation>Auto-tune</translation>
    </message>
    <message>
        <source>Refernzwerte</source>
        <translation>Ref. values</translation>
    </message>
    <message>
        <source>Absoluter Maximalwert</source>
        <translation>Absolute maximum value</translation>
    </message>
    <message>
        <source>Maximalwert und Temperatur kalibrieren</source>
        <translation>Calibrate maximum value and temperature</translation>
    </message>
    <message>
        <source>Max.Kal./T.K.</source>
        <translation>Max.cal./T.C.</translation>
    </message>
    <message>
        <source>Minimalwert kalibrieren</source>
        <translation>Calibrate minimum value</translation>
    </message>
    <message>
        <source>Min.Kal.</source>
        <translation>Min.cal.</translation>
    </message>
    <message>
        <source>Absoluter Minimalwert</source>
        <translation>Absolute minimum value</translation>
    </message>
    <message>
        <source>Referenzwerte und Temperatur Kalibrieren...</source>
        <translation>Calibrate reference values and temperature...</translation>
    </message>
    <message>
        <source>Kalibrieren</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>Messreihe aufnehmen</source>
        <translation>Record a measurement series</translation>
    </message>
    <message>
        <source>Datenlogger</source>
        <translation>Data logger</translation>
    </message>
    <message>
        <source>Offset für Dynamisch(=Mindeswert)</source>
        <translation>Offset for dynamic mode (= minimum value)</translation>
    </message>
</context>
</TS>
