// The time calculator over a time sheet and the deadline calculator with
// its sums, month caption, duplication settings and OK checks.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "platform/dataset/recordset.h"
#include "support/screentest.h"
#include "ui_common/screenregistry.h"
#include "ui_common/tform_calc_agenda.h"
#include "ui_common/tform_calchora.h"
#include "ui_common/tform_obsger.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace lavrix;
using namespace lavrix::ui_common;

namespace {

// A time sheet in memory with the fields the calculator writes.
struct Ficha {
    db::RecordSet rs;
    // Builds one row whose time fields are all null, so a test can tell a written field from an
    // untouched one. The values in appendRecord follow the order of the addField calls; a new
    // field needs its value at the same place.
    explicit Ficha(int tipo)
    {
        rs.addField("TipoF", db::ColumnType::Integer);
        rs.addField("TempoSimplificado", db::ColumnType::DateTime);
        rs.addField("Tempo", db::ColumnType::Text, 5);
        rs.addField("Hora_inicio", db::ColumnType::DateTime);
        rs.addField("HoraFim", db::ColumnType::DateTime);
        rs.addField("Obs", db::ColumnType::Text);
        rs.addField("Data", db::ColumnType::Date);
        rs.open();
        rs.appendRecord({tipo, QVariant(), QVariant(), QVariant(), QVariant(), "Reunião", QDate(2021, 1, 15)});
    }
};

class Calculadoras : public test::ScreenTest {
protected:
    // Times are typed as four digits, "0830" for 08:30. BitBtn1 then leaves the difference in
    // resu, which the transfer and total buttons work from.
    void calcula(TForm_CalcHora* w, const char* inicio, const char* fim)
    {
        type(w, "mInicio", QString::fromLatin1(inicio));
        type(w, "mFim", QString::fromLatin1(fim));
        click(w, "BitBtn1");
    }
};

TEST_P(Calculadoras, TimeDifferencesAndTotals)
{
    Ficha f(0);
    auto* w = show(new TForm_CalcHora(&f.rs, 0));
    struct Caso {
        const char *inicio, *fim, *diferenca;
    };
    // An empty start counts as midnight, so "" to "0100" gives 01:00.
    for (const Caso& c : {Caso{"0830", "1215", "03:45"}, Caso{"", "0100", "01:00"}, Caso{"2300", "2359", "00:59"}}) {
        calcula(w, c.inicio, c.fim);
        EXPECT_EQ(w->resu->text(), QLatin1String(c.diferenca)) << c.inicio << "-" << c.fim;
    }
    // An end before the start is not taken as the next day: the result is negative.
    calcula(w, "1215", "0830");
    EXPECT_TRUE(w->resu->text().startsWith('-')) << w->resu->text().toStdString();

    // 03:45 added twice gives 07:30.
    calcula(w, "0830", "1215");
    click(w, "btnSomarAcumulado");
    click(w, "btnSomarAcumulado");
    EXPECT_EQ(w->Edit1->text(), "07:30");
    // From a cleared total, subtracting 03:45 gives a negative one. The two additions below bring
    // it to zero and then to 03:45.
    click(w, "btnLimparAcumulado");
    click(w, "btnSubtrairAcumulado");
    EXPECT_TRUE(w->Edit1->text().startsWith('-')) << w->Edit1->text().toStdString();
    // A negative total counts on as itself.
    click(w, "btnSomarAcumulado");
    click(w, "btnSomarAcumulado");
    EXPECT_EQ(w->Edit1->text(), "03:45");
}

TEST_P(Calculadoras, TransferFillsTheTimeSheetBeingEdited)
{
    Ficha f(0);
    auto* w = show(new TForm_CalcHora(&f.rs, 1));
    calcula(w, "0830", "1215");
    // The record set is only being browsed here, so the transfer is refused with a message, the
    // window stays open and Tempo stays null.
    click(w, "BitBtn3");
    EXPECT_EQ(prompts.lastText(), "Ficha Tempo não está sendo editada ou inserida");
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(f.rs.value("Tempo").isNull());

    f.rs.edit();
    find<QCheckBox>(w, "CheckBox1")->setChecked(true);
    click(w, "BitBtn3");
    EXPECT_EQ(f.rs.value("Tempo").toString(), "03:45");
    EXPECT_EQ(f.rs.value("Hora_inicio").toDateTime().time(), QTime(8, 30));
    EXPECT_EQ(f.rs.value("HoraFim").toDateTime().time(), QTime(12, 15));
    // The total becomes 07:30 and BitBtn4 transfers it over the 03:45 already in Tempo. Obs ends
    // up with the period twice because each of the two transfers appends it, dated from the
    // sheet's Data field.
    click(w, "btnSomarAcumulado");
    click(w, "btnSomarAcumulado");
    click(w, "BitBtn4");
    EXPECT_EQ(f.rs.value("Tempo").toString(), "07:30");
    EXPECT_EQ(f.rs.value("Obs").toString(),
              "Reunião - 15/01/2021 08:30 até 15/01/2021 12:15 - 15/01/2021 08:30 até 15/01/2021 12:15");

    // Target 0 writes the simplified time; another kind of sheet gets nothing.
    auto* z = show(new TForm_CalcHora(&f.rs, 0));
    calcula(z, "0900", "1000");
    click(z, "BitBtn3");
    EXPECT_EQ(f.rs.value("TempoSimplificado").toDateTime().time(), QTime(1, 0));
    Ficha outra(1);
    // Put into edit first, so the fields that stay null are due to the sheet's kind and not to its
    // state.
    outra.rs.edit();
    auto* o = show(new TForm_CalcHora(&outra.rs, 1));
    calcula(o, "0900", "1000");
    click(o, "BitBtn3");
    EXPECT_TRUE(outra.rs.value("Tempo").isNull());
    EXPECT_TRUE(outra.rs.value("Hora_inicio").isNull());
}

TEST_P(Calculadoras, OpeningDisablesTheCallersButtonUntilClosed)
{
    Ficha f(0);
    QWidget tela;
    auto* fhora = new QPushButton(&tela);
    auto* fhora2 = new QPushButton(&tela);
    bool desabilitado = false;
    // Queued before the call because AbreCalculoHoras blocks; the timer fires inside the modal
    // loop, reads the buttons and closes the window. If it never ran, desabilitado would stay
    // false and the test would fail.
    QTimer::singleShot(0, [&] {
        desabilitado = !fhora->isEnabled() && fhora2->isEnabled();
        if (auto* c = qobject_cast<TForm_CalcHora*>(QApplication::activeModalWidget())) c->BitBtn2->click();
    });
    // Both buttons are in the list, but only the one also passed as the caller's is disabled.
    AbreCalculoHoras(&f.rs, 0, fhora, {fhora, fhora2});
    EXPECT_TRUE(desabilitado);
    EXPECT_TRUE(fhora->isEnabled());
    EXPECT_EQ(f.rs.state(), db::DataSetState::Edit); // a browsing sheet is put into edit
}

TEST_P(Calculadoras, DeadlineSums)
{
    struct Caso {
        QDate base;
        int n, tipo;
        QDate esperado;
    };
    // 10/01/2020 is a Friday, so one working day leads to Monday the 13th. In the mixed sum the
    // first step is a working day and the rest are calendar days: from Monday the 6th, 5 gives
    // Tuesday the 7th plus 4, Saturday the 11th, moved to the 13th. Months and years stop at the
    // last day of a shorter month.
    const Caso casos[] = {
        {QDate(2020, 1, 10), 1, SomaDiasCorridos, QDate(2020, 1, 11)},
        {QDate(2020, 1, 10), 1, SomaDiasUteis, QDate(2020, 1, 13)},
        {QDate(2020, 1, 11), 1, SomaDiasUteis, QDate(2020, 1, 13)},
        {QDate(2020, 1, 9), 5, SomaDiasMistos, QDate(2020, 1, 14)},  // Thursday: Friday first, then calendar days
        {QDate(2020, 1, 6), 5, SomaDiasMistos, QDate(2020, 1, 13)},  // the last step on a Saturday moves to Monday
        {QDate(2020, 1, 10), 1, SomaDiasMistos, QDate(2020, 1, 13)},
        {QDate(2020, 1, 10), 0, SomaDiasMistos, QDate(2020, 1, 10)},
        {QDate(2020, 1, 31), 1, SomaMeses, QDate(2020, 2, 29)},
        {QDate(2021, 1, 31), 1, SomaMeses, QDate(2021, 2, 28)},
        {QDate(2020, 2, 29), 1, SomaAnos, QDate(2021, 2, 28)},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(SomaPrazo(c.base, c.n, c.tipo), c.esperado) << c.base.toString().toStdString() << " " << c.tipo;
    EXPECT_EQ(TituloMes(QDate(2005, 12, 1)), "Dezembro de 2005");
}

TEST_P(Calculadoras, DeadlineWindowSumsChecksAndAnswers)
{
    // Has to come before createScreenWith, which finds the screen by its registered name.
    registerUiCommonScreens();
    TelaCalcAgenda* tela = nullptr;
    QWidget* janela = createScreenWith(QStringLiteral("Tform_Calc_Agenda"), nullptr, tela);
    ASSERT_TRUE(janela);
    auto* w = show(static_cast<Tform_Calc_Agenda*>(janela));
    // The first value fills the base date. The time of the second, 14:30, comes back in escolha()
    // whatever day the calendar is moved to.
    w->prepara(QDateTime(QDate(2020, 1, 10), QTime(9, 0)), QDateTime(QDate(2020, 1, 20), QTime(14, 30)));
    EXPECT_EQ(w->mkeDtPrazo->text(), "10/01/2020");
    EXPECT_EQ(w->spbMesAtual->text(), "Janeiro de 2020");
    type(w, "Edit1", "1");
    w->opcoesSoma[SomaDiasUteis]->setChecked(true);
    click(w, "BtSoma");
    EXPECT_EQ(w->Calendario->selectedDate(), QDate(2020, 1, 13));
    // Moving on a month takes the selected day along, from 13 January to 13 February.
    click(w, "spbPosterior");
    EXPECT_EQ(w->spbMesAtual->text(), "Fevereiro de 2020");
    EXPECT_EQ(w->escolha().dataCalendario, QDateTime(QDate(2020, 2, 13), QTime(14, 30)));

    type(w, "Edit1", "");
    click(w, "BtSoma");
    EXPECT_EQ(prompts.lastText(), "Não foi preenchido o Número a Somar.");
    // The number is filled in again so that the base date is the only thing missing.
    type(w, "Edit1", "2");
    type(w, "mkeDtPrazo", "");
    click(w, "BtSoma");
    EXPECT_EQ(prompts.lastText(), "Erro no preenchimento da data Base de Cálculo.");

    // Duplicating needs the count; without the parameter no copy box.
    EXPECT_FALSE(w->Edit2->isVisible());
    w->chkAgenda->setChecked(true);
    EXPECT_TRUE(w->Edit2->isVisible());
    EXPECT_FALSE(w->cbInformarCopiaACadaPrazo->isVisible());
    // OK with an empty count is refused and leaves the window open. With "3" it is accepted,
    // although the base date is still empty.
    click(w, "BtOk");
    EXPECT_EQ(prompts.lastText(), "Não foi preenchido o campo com a quantidade de agendamentos a duplicar.");
    EXPECT_TRUE(w->isVisible());
    type(w, "Edit2", "3");
    click(w, "BtOk");
    EXPECT_EQ(w->result(), QDialog::Accepted);
    const EscolhaCalculoPrazo e = w->escolha();
    EXPECT_EQ(e.quantidade, 3);
    // The step is the number last typed in Edit1, while the quantity comes from Edit2.
    EXPECT_EQ(e.passo, 2);
    EXPECT_EQ(e.tipoSoma, int(SomaDiasUteis));
    EXPECT_TRUE(e.duplicar);
    EXPECT_FALSE(e.copiasACadaPrazo);
}

TEST_P(Calculadoras, CopyBoxFollowsTheParameterAndTheProfile)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('ObrigarCopiaAdvPrazo', 'V')");
    // Replaces the cached parameters so that the row just inserted is read.
    core::datamGer().parametros() = core::ParameterCache();
    for (const char* instalacao : {"", "Hestrel"}) {
        core::datamGer().setInstalacao(QString::fromLatin1(instalacao));
        auto* w = show(new Tform_Calc_Agenda);
        w->chkAgenda->setChecked(true);
        EXPECT_TRUE(w->cbInformarCopiaACadaPrazo->isVisible());
        // The parameter makes the box visible under both installations; the installation only
        // decides whether it starts ticked.
        EXPECT_EQ(w->cbInformarCopiaACadaPrazo->isChecked(), QLatin1String(instalacao) != QLatin1String("Hestrel"));
        // Turning duplication off also resets what depended on it: the copy box is hidden and
        // unticked, and the count is emptied.
        w->chkAgenda->setChecked(false);
        EXPECT_FALSE(w->cbInformarCopiaACadaPrazo->isVisible());
        EXPECT_FALSE(w->cbInformarCopiaACadaPrazo->isChecked());
        EXPECT_TRUE(w->Edit2->text().isEmpty());
    }
    // datamGer() is shared, so the installation name would otherwise reach later tests.
    core::datamGer().setInstalacao({});
}

// TEST_P cases run only once their suite is instantiated.
LAVRIX_INSTANTIATE_DB_TEST(Calculadoras);

} // namespace
