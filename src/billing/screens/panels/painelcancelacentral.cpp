/*
 * Finds which kinds of document an invoice number covers and opens the matching cancel or reprint
 * screens one after another. The search ticks a box for each kind found and enables the step
 * button; each press of that button then reads the boxes to decide which screen comes next. The
 * boxes are therefore the only record of what is left to do.
 */
#include "billing/screens/panels/painelcancelacentral.h"

#include "billing/data/centralfatstore.h"
#include "billing/screens/proximopassocentral.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace cancelacentral {

QCheckBox* caixa(QWidget* pai, const char* nome, const QString& texto)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QToolButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

} // namespace cancelacentral

PainelCancelaCentral::PainelCancelaCentral(db::Database db, QWidget* parent) : QWidget(parent), m_db(std::move(db))
{
    setObjectName(s("tsCancela"));
    auto* g = new QGridLayout(this);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(s("Edit2"));
    Edit2->setMaximumWidth(160);
    SpeedButton2 = cancelacentral::botao(this, "SpeedButton2", s("&Procura"));
    cbcft = cancelacentral::caixa(this, "cbcft", s("Cancela Ficha Tempo"));
    cbcdeb = cancelacentral::caixa(this, "cbcdeb", s("Cancela Debite"));
    cbCProc = cancelacentral::caixa(this, "cbCProc", s("Cancela Projetos/Processos"));
    CBCFixo = cancelacentral::caixa(this, "CBCFixo", s("Visualizar CPR"));
    SpeedButton12 = cancelacentral::botao(this, "SpeedButton12", s("Cancelar ou Reimprimir Fatura"));
    // Stays disabled until a search finds at least one document.
    SpeedButton12->setEnabled(false);
    g->addWidget(new QLabel(s("Num. Fatura"), this), 0, 0);
    g->addWidget(Edit2, 0, 1);
    g->addWidget(SpeedButton2, 0, 2);
    int linha = 1;
    // The four boxes take rows 1 to 4, which leaves linha at 5 for the step button and puts the
    // stretch in row 6.
    for (QCheckBox* c : {cbcft, cbcdeb, cbCProc, CBCFixo}) g->addWidget(c, linha++, 1, 1, 2);
    g->addWidget(SpeedButton12, linha, 1, 1, 2);
    g->setRowStretch(linha + 1, 1);
    g->setColumnStretch(3, 1);

    ui::conecta(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::conecta(SpeedButton12, &QToolButton::clicked, this, [this] { SpeedButton12Click(); });
}

void PainelCancelaCentral::SpeedButton2Click()
{
    // Clears the previous invoice's ticks first, so they do not survive a search with a blank
    // number.
    for (QCheckBox* c : {cbcft, cbcdeb, cbCProc, CBCFixo}) c->setChecked(false);
    const QString numero = Edit2->text().trimmed();
    if (numero.isEmpty()) {
        ui::showMessage(s("Deve ser especificada o numero da fatura antes de prosseguir."));
        return;
    }
    FechaTelasFaturamentoDoMenu();
    const dados::DocumentosFatura d = dados::documentosFatura(m_db, numero);
    cbcft->setChecked(d.fichas);
    cbcdeb->setChecked(d.debites);
    CBCFixo->setChecked(d.receber);
    cbCProc->setChecked(d.projetos);
    SpeedButton12->setEnabled(d.algum());
}

void PainelCancelaCentral::SpeedButton12Click()
{
    SpeedButton12->setText(s("Próximo passo"));
    // Without a contexto function the step starts from default data; the invoice number is filled
    // in either way.
    ui_common::DadosPassoCentral d = contexto ? contexto() : ui_common::DadosPassoCentral{};
    d.faturaCancelamento = Edit2->text().trimmed();
    // The time-sheet box stays ticked: the next press opens that screen again.
    if (cbcft->isChecked()) {
        AbreTelaCentral(this, TelaDoTipoCentral(s("T")), d);
        return;
    }
    // The array order is the order of the screens.
    const struct {
        QCheckBox* caixa;
        const char* tipo;
    } ordem[] = {{cbcdeb, "D"}, {CBCFixo, "X"}, {cbCProc, "P"}};
    for (const auto& o : ordem) {
        if (!o.caixa->isChecked()) continue;
        // Unticked before its screen opens, so the next press moves on. With debits and projects
        // ticked, the first press opens "D", the second "P", and the third resets the button.
        o.caixa->setChecked(false);
        AbreTelaCentral(this, TelaDoTipoCentral(s(o.tipo)), d);
        return;
    }
    // Reached only when no box is ticked: the round is over, and a new search is needed to enable
    // the button.
    SpeedButton12->setText(s("Cancelar ou Reimprimir Fatura"));
    SpeedButton12->setEnabled(false);
}

} // namespace lavrix::billing
