/*
 * Loads the franchise terms of a contract into input boxes and writes them back after an edit.
 * mostraContrato() fills the boxes and resets the changed flag, edits report through alterado(),
 * and completaContrato() copies the boxes into the contract only if that flag is set. Separately,
 * ajusta() decides which boxes are visible, from the regime, limit kind and CAP hours that the
 * data panel holds at that moment. It runs at construction, after each load and whenever the panel
 * is shown.
 */
#include "contracts/screens/painelfranquia.h"

#include "contracts/rules/termoscontrato.h"
#include "contracts/screens/campodata.h"
#include "contracts/screens/controles.h"
#include "contracts/screens/paineldadoscontrato.h"
#include "contracts/screens/tform_contratos.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// Quantity box that cannot go below zero and rounds to two decimals. It is created without a
// parent; the layout it is added to gives it one.
QDoubleSpinBox* horasFranquia(const char* nome)
{
    auto* sp = nomeado(new QDoubleSpinBox, nome);
    sp->setRange(0, 99999999);
    sp->setDecimals(2);
    return sp;
}

// Where parseBr() gives no value, the result is a default Currency and the user gets no message.
Currency valorFranquiaDigitado(const QLineEdit* e)
{
    return Currency::parseBr(e->text().trimmed()).value_or(Currency{});
}

} // namespace

// The data panel must exist before this one is built, because the closing ajusta() already reads
// it through m_tela.dados().
PainelFranquia::PainelFranquia(TForm_Contratos& tela, QWidget* parent) : PainelCamposContrato(tela, parent)
{
    setObjectName(s("pnlLimiteFranquia"));
    lblQuantidade = nomeado(new QLabel(s("Quantidade")), "lblQuantLimFt");
    spQuantLimFt = horasFranquia("spQuantLimFt");
    lblQtdEntre = nomeado(new QLabel(s("Qtd entre:")), "lblQtdEntre");
    lblE = nomeado(new QLabel(s("e")), "lblValorTeto");
    edtValorTeto = nomeado(new QLineEdit, "edtValorTeto");
    lblValorCap = nomeado(new QLabel(s("Valor (CAP)")), "lblValorCap");
    edtValorCap = nomeado(new QLineEdit, "edtValorCap");
    lblAdicional = nomeado(new QLabel(s("Adicional para dias não Uteis (só para valor básico da hora)")), "lblAdicional");
    spAdicional = nomeado(new QSpinBox, "spAdicionalFSemana");
    spAdicional->setRange(0, 1000);
    spAdicional->setSuffix(s(" %"));

    pnlFranquia = nomeado(new QGroupBox(s("Franquia")), "pnlFranquia");
    auto* g = new QGridLayout(pnlFranquia);
    auto* quantidades = new QHBoxLayout;
    quantidades->addWidget(spQuantLimFt);
    quantidades->addWidget(lblE);
    quantidades->addWidget(edtValorTeto);
    quantidades->addStretch();
    g->addWidget(lblQuantidade, 0, 0);
    // Shares the cell of lblQuantidade. ajusta() shows each label by its own flag, and
    // spQuantLimFt beside them serves as the single quantity or as the lower end of the range.
    g->addWidget(lblQtdEntre, 0, 0);
    g->addLayout(quantidades, 0, 1);
    g->addWidget(lblValorCap, 1, 0);
    g->addWidget(edtValorCap, 1, 1, Qt::AlignLeft);
    g->addWidget(lblAdicional, 2, 0);
    g->addWidget(spAdicional, 2, 1, Qt::AlignLeft);
    g->setColumnStretch(2, 1);

    pnlPorMeses = nomeado(new QWidget, "pnlFranquiaPorMeses");
    spHorasPeriodo = horasFranquia("spHorasFranquiaPeriodo");
    edtDtFranquiaIni = nomeado(new CampoData, "edtDtFranquiaIni");
    edtDtFranquiaFim = nomeado(new CampoData, "edtDtFranquiaFim");
    auto* m = new QHBoxLayout(pnlPorMeses);
    m->setContentsMargins(0, 0, 0, 0);
    m->addWidget(new QLabel(s("Quantidade")));
    m->addWidget(spHorasPeriodo);
    m->addWidget(new QLabel(s("Data Inicial :")));
    m->addWidget(edtDtFranquiaIni);
    m->addWidget(new QLabel(s("Data Final :")));
    m->addWidget(edtDtFranquiaFim);
    m->addStretch();
    g->addWidget(pnlPorMeses, 3, 0, 1, 3);

    chkAcumulaSaldo = nomeado(new QCheckBox(s("Acumula o saldo positivo de um período para o próximo")), "chkAcumulaSaldo");
    pnlPeriodos = nomeado(new QGroupBox(s("Períodos da franquia")), "pnlPeriodosFranquia");
    // The layout installs itself on the box, so no pointer is kept. Both boxes start empty, to be
    // filled through periodos() and carenciaFlexivel().
    new QVBoxLayout(pnlPeriodos);
    pnlCarenciaFlex = nomeado(new QGroupBox(s("Carência (período flexível)")), "pnlCarenciaFlexivel");
    new QVBoxLayout(pnlCarenciaFlex);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(pnlFranquia);
    l->addWidget(chkAcumulaSaldo);
    l->addWidget(pnlPeriodos);
    l->addWidget(pnlCarenciaFlex);

    // valueChanged also fires on setValue(), whereas textEdited and clicked below come from the
    // user alone. Loading a contract therefore reaches alterado() through the spin boxes, which is
    // why mostraContrato() raises m_carregando meanwhile.
    for (QDoubleSpinBox* sp : {spQuantLimFt, spHorasPeriodo})
        connect(sp, &QDoubleSpinBox::valueChanged, this, [this] { alterado(); });
    connect(spAdicional, &QSpinBox::valueChanged, this, [this] { alterado(); });
    for (QLineEdit* e : {edtValorTeto, edtValorCap, static_cast<QLineEdit*>(edtDtFranquiaIni),
                         static_cast<QLineEdit*>(edtDtFranquiaFim)})
        connect(e, &QLineEdit::textEdited, this, [this] { alterado(); });
    connect(chkAcumulaSaldo, &QCheckBox::clicked, this, [this] { alterado(); });
    ajusta();
}

void PainelFranquia::mostraContrato(const Contrato& c)
{
    // Must be raised before the first setValue() and lowered after the last box is filled.
    m_carregando = true;
    m_alterado = false;
    spQuantLimFt->setValue(c.quantLimFt);
    edtValorTeto->setText(c.valorTeto.toBr(2));
    edtValorCap->setText(c.valorCap.toBr(2));
    // The cast drops a fraction and the box limits the result to 0..1000, so 12.5 would show as 12
    // %.
    spAdicional->setValue(int(c.adicionalFSemana));
    spHorasPeriodo->setValue(c.horasFranquiaPeriodo);
    edtDtFranquiaIni->setDate(c.dtFranquiaIni);
    edtDtFranquiaFim->setDate(c.dtFranquiaFim);
    chkAcumulaSaldo->setChecked(c.acumulaSaldo);
    m_carregando = false;
    ajusta();
}

// All or nothing: a single edit writes all eight fields, including those in boxes that ajusta()
// has hidden. Without an edit the contract keeps its stored values, even ones that a box had to
// round or limit in order to show them.
void PainelFranquia::completaContrato(Contrato& c) const
{
    if (!m_alterado) return;
    c.quantLimFt = spQuantLimFt->value();
    c.valorTeto = valorFranquiaDigitado(edtValorTeto);
    c.valorCap = valorFranquiaDigitado(edtValorCap);
    c.adicionalFSemana = spAdicional->value();
    c.horasFranquiaPeriodo = spHorasPeriodo->value();
    c.dtFranquiaIni = edtDtFranquiaIni->date();
    c.dtFranquiaFim = edtDtFranquiaFim->date();
    c.acumulaSaldo = chkAcumulaSaldo->isChecked();
}

// The regime or kind may have been changed on the data panel while this one was hidden, and no
// signal from there is connected here.
void PainelFranquia::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    ajusta();
}

// Changes visibility only. Hidden boxes keep their values, so switching the kind back and forth
// loses nothing typed.
void PainelFranquia::ajusta()
{
    // The regime and kind as now chosen on the contract's data.
    const Contrato c = m_tela.dados()->valores(m_tela.contratoAtual());
    const LayoutFranquia l = layoutFranquia(c.fichat, c.limiteFt, c.horasCap);
    // Hiding the group hides what is inside it, whatever the flags below say. The balance option,
    // the periods and the grace windows lie outside the group and follow their own flags.
    pnlFranquia->setVisible(l.painel);
    lblQuantidade->setVisible(l.quantidade);
    lblQtdEntre->setVisible(l.entre);
    // Needed in both forms: with l.entre it stands before "e" and the ceiling, with l.quantidade
    // it stands alone.
    spQuantLimFt->setVisible(l.quantidade || l.entre);
    lblE->setVisible(l.entre);
    edtValorTeto->setVisible(l.entre);
    lblValorCap->setVisible(l.valorCap);
    edtValorCap->setVisible(l.valorCap);
    lblAdicional->setVisible(l.percentual);
    spAdicional->setVisible(l.percentual);
    pnlPorMeses->setVisible(l.porMeses);
    chkAcumulaSaldo->setVisible(l.periodos);
    pnlPeriodos->setVisible(l.periodos);
    pnlCarenciaFlex->setVisible(l.carenciaFlex);
}

} // namespace lavrix::contracts
