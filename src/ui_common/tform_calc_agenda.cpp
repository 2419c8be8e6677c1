/*
 * Computes a deadline from a base date and a step, shows it on a month calendar and returns the
 * user's choices as one value. The calendar's selected day is the shared state: the sum, the month
 * arrows and the user's own pick all move it, and escolha reads the final date from there, not
 * from the sum. AbreExt fills the fields through prepara, runs the dialog modally and calls
 * escolha only after acceptance. Showing the window resets the duplication settings, so they
 * cannot be preset before exec.
 */
#include "ui_common/tform_calc_agenda.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/ajusteuicomum.h"
#include "ui_common/decoracao.h"
#include "ui_common/regrastela.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::ui_common {

// Calendar days, months and years give the plain date even when it falls on a weekend or holiday;
// the other two kinds involve the working-day routines. An unknown kind returns the base
// unchanged.
QDate SomaPrazo(const QDate& base, int n, int tipo)
{
    switch (tipo) {
    case SomaDiasCorridos:
        return base.addDays(n);
    case SomaDiasUteis:
        return core::ProximoDiaUtil(core::AvancaDiasUteis(n, base));
    case SomaMeses:
        // Qt keeps the result inside the target month: 31/01/2005 plus 1 month gives 28/02/2005.
        return base.addMonths(n);
    case SomaAnos:
        return base.addYears(n);
    case SomaDiasMistos: {
        QDate d = base;
        // Only the two ends are adjusted, so the days between them count even when not worked.
        // From Friday 02/12/2005 with n = 3 and no holidays, Saturday 3 moves to Monday 5, then
        // come 6 and 7; plain calendar days would give Monday 5. With n = 1 the single step is
        // both ends and moves once; with n = 0 the base comes back as it is.
        for (int i = 1; i <= n; ++i) {
            d = d.addDays(1);
            if (i == 1 || i == n) d = core::ProximoDiaUtil(d);
        }
        return d;
    }
    default:
        return base;
    }
}

QString TituloMes(const QDate& data) { return core::MesPortugues(data.month()) + QStringLiteral(" de ") + QString::number(data.year()); }

Tform_Calc_Agenda::Tform_Calc_Agenda(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("form_Calc_Agenda"));
    setWindowTitle(QStringLiteral("Cálculo de Prazo"));
    auto* raiz = new QVBoxLayout(this);

    auto* base = new QGroupBox(QStringLiteral(" Base de cálculo "), this);
    base->setObjectName(QStringLiteral("gbBase"));
    auto* lb = new QGridLayout(base);
    mkeDtPrazo = new QLineEdit(base);
    mkeDtPrazo->setObjectName(QStringLiteral("mkeDtPrazo"));
    // The mask restricts typing to digits but does not check the date, so soma and escolha parse
    // the text again and test it.
    mkeDtPrazo->setInputMask(QStringLiteral("99/99/9999;_"));
    Edit1 = new QLineEdit(QStringLiteral("0"), base);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    auto* rBase = new QLabel(QStringLiteral("Base Cálculo"), base);
    rBase->setBuddy(mkeDtPrazo);
    auto* rNumero = new QLabel(QStringLiteral("Número a somar"), base);
    rNumero->setBuddy(Edit1);
    lb->addWidget(rBase, 0, 0);
    lb->addWidget(rNumero, 0, 1);
    lb->addWidget(mkeDtPrazo, 1, 0);
    lb->addWidget(Edit1, 1, 1);
    BtSoma = new QPushButton(QStringLiteral("&Somar"), base);
    BtSoma->setObjectName(QStringLiteral("BtSoma"));
    // Without autoDefault, Enter in a field of the dialog does not press this button.
    BtSoma->setAutoDefault(false);
    lb->addWidget(BtSoma, 1, 2);
    raiz->addWidget(base);

    RG_TipoSoma = new QGroupBox(QStringLiteral(" Somar "), this);
    RG_TipoSoma->setObjectName(QStringLiteral("RG_TipoSoma"));
    auto* ls = new QHBoxLayout(RG_TipoSoma);
    // The order must follow TipoSomaPrazo, because tipoSoma returns the position of the checked
    // button as the kind of sum.
    const QStringList itens{QStringLiteral("Dias Corridos"), QStringLiteral("Dias Úteis"), QStringLiteral("Meses"),
                            QStringLiteral("Anos"), QStringLiteral("Dias Mistos")};
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], RG_TipoSoma);
        r->setObjectName(QStringLiteral("RG_TipoSoma_%1").arg(i));
        ls->addWidget(r);
        opcoesSoma << r;
    }
    opcoesSoma.first()->setChecked(true);
    raiz->addWidget(RG_TipoSoma);

    auto* mes = new QHBoxLayout;
    spbAnterior = new QPushButton(QStringLiteral("<"), this);
    spbAnterior->setObjectName(QStringLiteral("spbAnterior"));
    spbPosterior = new QPushButton(QStringLiteral(">"), this);
    spbPosterior->setObjectName(QStringLiteral("spbPosterior"));
    spbMesAtual = new QLabel(this);
    spbMesAtual->setObjectName(QStringLiteral("spbMesAtual"));
    spbMesAtual->setAlignment(Qt::AlignCenter);
    for (QPushButton* b : {spbAnterior, spbPosterior}) {
        b->setAutoDefault(false);
        b->setMaximumWidth(36);
    }
    mes->addWidget(spbAnterior);
    mes->addWidget(spbMesAtual, 1);
    mes->addWidget(spbPosterior);
    raiz->addLayout(mes);
    Calendario = new QCalendarWidget(this);
    Calendario->setObjectName(QStringLiteral("Calendario"));
    Calendario->setFirstDayOfWeek(Qt::Sunday);
    // With Qt's own bar hidden, the arrows and the label above the calendar take its place, which
    // is why mostraMes has to keep the title in step.
    Calendario->setNavigationBarVisible(false);
    Calendario->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendario->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    raiz->addWidget(Calendario);

    auto* dup = new QHBoxLayout;
    chkAgenda = new QCheckBox(QStringLiteral("Duplicar Agendamento"), this);
    chkAgenda->setObjectName(QStringLiteral("chkAgenda"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaximumWidth(60);
    // The validator still lets the field be left empty, so ok tests for that separately.
    Edit2->setValidator(new QIntValidator(0, 9999, Edit2));
    dup->addWidget(chkAgenda);
    dup->addWidget(Edit2);
    dup->addStretch(1);
    raiz->addLayout(dup);
    cbInformarCopiaACadaPrazo = new QCheckBox(QStringLiteral("Informar advogados em cópia a cada prazo criado"), this);
    cbInformarCopiaACadaPrazo->setObjectName(QStringLiteral("cbInformarCopiaACadaPrazo"));
    raiz->addWidget(cbInformarCopiaACadaPrazo);

    auto* botoes = new QHBoxLayout;
    BtOk = new QPushButton(QStringLiteral("&OK"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BTcancel = new QPushButton(QStringLiteral("&Cancelar"), this);
    BTcancel->setObjectName(QStringLiteral("BTcancel"));
    for (QPushButton* b : {BtOk, BTcancel}) b->setAutoDefault(false);
    botoes->addStretch(1);
    botoes->addWidget(BtOk);
    botoes->addWidget(BTcancel);
    raiz->addLayout(botoes);

    ui::conecta(BtSoma, &QPushButton::clicked, this, [this] { soma(); });
    ui::conecta(spbAnterior, &QPushButton::clicked, this, [this] { mudaMes(-1); });
    ui::conecta(spbPosterior, &QPushButton::clicked, this, [this] { mudaMes(1); });
    ui::conecta(Calendario, &QCalendarWidget::selectionChanged, this, [this] { mostraMes(); });
    // Enter or a double click on a day confirms through ok, so it passes the same checks as the
    // button.
    ui::conecta(Calendario, &QCalendarWidget::activated, this, [this](QDate) { ok(); });
    ui::conecta(chkAgenda, &QCheckBox::toggled, this, [this](bool) { duplicarMudou(); });
    ui::conecta(BtOk, &QPushButton::clicked, this, [this] { ok(); });
    ui::conecta(BTcancel, &QPushButton::clicked, this, [this] { reject(); });
    Edit2->hide();
    cbInformarCopiaACadaPrazo->hide();
    mostraMes();
    AplicaRegrasTela(this);
}

// Each date falls back to the current moment on its own when it is invalid or not after DiaZero.
// The step and the kind of sum are not touched, so a reused window keeps the previous ones.
void Tform_Calc_Agenda::prepara(const QDateTime& data, const QDateTime& prazo)
{
    const QDateTime agora = QDateTime::currentDateTime();
    const QDateTime base = data.isValid() && data.date() > core::DiaZero() ? data : agora;
    mkeDtPrazo->setText(base.toString(QStringLiteral("dd/MM/yyyy")));
    const QDateTime calendario = prazo.isValid() && prazo.date() > core::DiaZero() ? prazo : agora;
    // The calendar holds a day without a time, so the time is kept aside and escolha joins it
    // again: a deadline of 05/12/2005 14:30 moved to day 7 returns 07/12/2005 14:30.
    m_hora = calendario.time();
    Calendario->setSelectedDate(calendario.date());
    mostraMes();
}

// The two text arguments are not used here. An empty result means the user left without
// confirming, and the fields should then not be read as a choice.
std::optional<EscolhaCalculoPrazo> Tform_Calc_Agenda::AbreExt(const QString&, const QString&, const QDateTime& data,
                                                              const QDateTime& prazo)
{
    prepara(data, prazo);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return escolha();
}

// Reads the controls as they stand, whether or not the sum was run, so dataCalendario need not
// equal the base plus passo.
EscolhaCalculoPrazo Tform_Calc_Agenda::escolha() const
{
    EscolhaCalculoPrazo e;
    e.dataCalendario = QDateTime(Calendario->selectedDate(), m_hora);
    const QDate base = QDate::fromString(mkeDtPrazo->text(), QStringLiteral("dd/MM/yyyy"));
    // A base that does not parse is returned as a null date-time rather than replaced by today.
    e.baseCalculo = base.isValid() ? QDateTime(base, QTime(0, 0)) : QDateTime();
    e.passo = Edit1->text().trimmed().toInt();
    e.tipoSoma = tipoSoma();
    e.duplicar = chkAgenda->isChecked();
    e.quantidade = chkAgenda->isChecked() ? Edit2->text().trimmed().toInt() : 0;
    e.copiasACadaPrazo = cbInformarCopiaACadaPrazo->isChecked();
    return e;
}

int Tform_Calc_Agenda::tipoSoma() const
{
    for (int i = 0; i < opcoesSoma.size(); ++i)
        if (opcoesSoma[i]->isChecked()) return i;
    return SomaDiasCorridos;
}

// The step is tested before the base date, so one message appears at a time and the calendar stays
// put on failure. The base field is not changed by the sum: pressing the button twice gives the
// same date, not a second advance.
void Tform_Calc_Agenda::soma()
{
    const QString numero = Edit1->text().trimmed();
    bool ok = false;
    const int n = numero.toInt(&ok);
    if (numero.isEmpty() || !ok) {
        ui::error(QStringLiteral("Não foi preenchido o Número a Somar."));
        return;
    }
    const QDate base = QDate::fromString(mkeDtPrazo->text(), QStringLiteral("dd/MM/yyyy"));
    if (!base.isValid()) {
        ui::error(QStringLiteral("Erro no preenchimento da data Base de Cálculo."));
        return;
    }
    Calendario->setSelectedDate(SomaPrazo(base, n, tipoSoma()));
    // Selecting the day already selected emits no signal, so the page and title are refreshed
    // explicitly.
    mostraMes();
}

// Moves the selected day and not just the page, so browsing months changes the date that OK
// returns. Short months clip the day for good: 31/01 forward is 28/02 in a common year, and back
// again is 28/01.
void Tform_Calc_Agenda::mudaMes(int meses)
{
    Calendario->setSelectedDate(Calendario->selectedDate().addMonths(meses));
    mostraMes();
}

void Tform_Calc_Agenda::mostraMes()
{
    const QDate d = Calendario->selectedDate();
    Calendario->setCurrentPage(d.year(), d.month());
    spbMesAtual->setText(TituloMes(d));
}

void Tform_Calc_Agenda::duplicarMudou()
{
    if (chkAgenda->isChecked()) {
        Edit2->show();
        // The parameter is read only with a valid database; without one the copy option stays
        // hidden and off.
        const bool obrigar = core::database().isValid() && core::datamGer().LeParametroLogico(QStringLiteral("ObrigarCopiaAdvPrazo"));
        cbInformarCopiaACadaPrazo->setVisible(obrigar);
        // The option starts checked when the parameter is on, except in an installation that has
        // the CopiaACadaPrazoDesmarcada adjustment.
        cbInformarCopiaACadaPrazo->setChecked(obrigar && !TemAjusteUiComum(core::datamGer().instalacao(), DiferencaUiComum::CopiaACadaPrazoDesmarcada));
    } else {
        // Clearing the quantity keeps an old number from reappearing when the box is checked
        // again.
        Edit2->clear();
        Edit2->hide();
        cbInformarCopiaACadaPrazo->hide();
        cbInformarCopiaACadaPrazo->setChecked(false);
    }
}

// The step and the quantity matter to this check only when duplicating; escolha would turn an
// empty one into 0 without notice. Otherwise the calendar's day is enough to accept.
void Tform_Calc_Agenda::ok()
{
    if (chkAgenda->isChecked()) {
        if (Edit1->text().trimmed().isEmpty()) {
            ui::error(QStringLiteral("Não foi preenchido o Número a Somar."));
            return;
        }
        if (Edit2->text().trimmed().isEmpty()) {
            ui::error(QStringLiteral("Não foi preenchido o campo com a quantidade de agendamentos a duplicar."));
            return;
        }
    }
    accept();
}

void Tform_Calc_Agenda::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ConfiguraComponentes(this);
    chkAgenda->setChecked(false);
    // Called directly because unchecking a box that is already unchecked emits no toggled signal,
    // and the dependent fields must be hidden in that case too.
    duplicarMudou();
}

} // namespace lavrix::ui_common
