/*
 * Turns a parameter image and a decoded measurement block into ordered lists of names and values
 * for the read subcommand. The names are string literals, so their pointers stay valid for the
 * whole run. The order of each list is the order in which read prints its lines.
 */
#include "cli/ReadFields.h"

namespace kuvot::cli {

std::vector<NamedValue> ParameterFields(const DeviceImage& p)
{
    // The three Poti entries come from the one indexed accessor, called with 0, 1 and 2.
    return {
        {"Ref0", p.Ref0()},
        {"Ref1", p.Ref1()},
        {"Word4", p.Word4()},
        {"Word6", p.Word6()},
        {"ucZyklen", p.ucZyklen()},
        {"Config", p.Config()},
        {"ucQTmin", p.ucQTmin()},
        {"ucWaitACQtime", p.ucWaitACQtime()},
        {"ucOffsetMin", p.ucOffsetMin()},
        {"ucOffsetMax", p.ucOffsetMax()},
        {"ucOffsetDyn", p.ucOffsetDyn()},
        {"ucSteigungMin", p.ucSteigungMin()},
        {"ucSteigungMax", p.ucSteigungMax()},
        {"ucSteigungDyn", p.ucSteigungDyn()},
        {"Poti0", p.Poti(0)},
        {"Poti1", p.Poti(1)},
        {"Poti2", p.Poti(2)},
        {"ADC_TempRef", p.ADC_TempRef()},
        {"ucTempKompFaktor", p.ucTempKompFaktor()},
    };
}

std::vector<NamedValue> MeasurementFields(const MeasurementBlock& m)
{
    // Each member is stored as the int value of a NamedValue, in the order read prints the
    // measurements.
    return {
        {"P0", m.P0},
        {"P1", m.P1},
        {"P2", m.P2},
        {"ADCTemp", m.ADCTemp},
        {"Max0From", m.Max0From},
        {"Max0To", m.Max0To},
        {"Max0", m.Max0},
        {"Max1From", m.Max1From},
        {"Max1To", m.Max1To},
        {"Max1", m.Max1},
        {"Max2From", m.Max2From},
        {"Max2To", m.Max2To},
        {"Max2", m.Max2},
        {"Summe", m.Summe},
        {"Status", m.Status},
        {"DynTime", m.DynTime},
        {"RefMin", m.RefMin},
        {"RefMax", m.RefMax},
        {"LevelMin", m.LevelMin},
        {"LevelMax", m.LevelMax},
        {"Ref1Mess", m.Ref1Mess},
        {"DAC", m.DAC},
        {"DACLin", m.DACLin},
        {"SummeTK", m.SummeTK},
    };
}

} // namespace kuvot::cli
