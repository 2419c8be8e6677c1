// The manual typing of the retentions on the payables/receivables screen:
// "Liberar digitação" opens the six retention fields of the current record
// (with its history line), "Aplicar" lets the released value absorb the
// change of the total retained and saves through the checked save, which
// closes the typing; "Cancelar" closes it and leaves the typed values in
// the record. While the typing is open the command panel is disabled, so
// the user applies or cancels first.
#include "payables/screens/tform_cpr.h"

#include "core/access/accesscodes.h"
#include "core/routines/datas.h"
#include "core/session.h"
#include "payables/screens/painelregistrocpr.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/acesso.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

Currency totalRetencoesTela(const db::RecordSet& cpr)
{
    Currency total;
    for (const char* c : {"Irrf", "INSS", "ISS", "CSLL", "COFINS", "PIS"}) total += Currency::fromVariant(cpr.value(s(c)));
    return total;
}

} // namespace

void TForm_cpr::montaRetencao()
{
    auto* box = new QGroupBox(s("Retenção de Impostos"), registro->tsControle);
    box->setObjectName(s("gbRetencao"));
    auto* h = new QHBoxLayout(box);
    const auto botao = [box, h](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, box);
        b->setObjectName(s(nome));
        b->setAutoDefault(false);
        h->addWidget(b);
        return b;
    };
    Button1 = botao("Button1", s("Recalcular"));
    Button2 = botao("Button2", s("Zerar"));
    Button3 = botao("Button3", s("Força Ret."));
    btnLiberaRet = botao("btnLiberaRet", s("Liberar digitação"));
    btnAplicaRet = botao("btnAplicaRet", s("Aplicar"));
    btnCancelRet = botao("btnCancelRet", s("Cancelar"));
    for (QPushButton* b : {btnLiberaRet, btnAplicaRet, btnCancelRet}) b->setEnabled(false);
    if (QLayout* l = registro->tsControle->layout()) l->addWidget(box);
    ui::conecta(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ui::conecta(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    ui::conecta(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    ui::conecta(btnLiberaRet, &QPushButton::clicked, this, [this] { btnLiberaRetClick(); });
    ui::conecta(btnAplicaRet, &QPushButton::clicked, this, [this] { btnAplicaRetClick(); });
    ui::conecta(btnCancelRet, &QPushButton::clicked, this, [this] { btnCancelRetClick(); });
}

void TForm_cpr::btnLiberaRetClick()
{
    if (!Tcpr.isActive() || Tcpr.isEmpty()) return;
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::LiberaRetencao))) return;
    if (!garanteEdicaoCpr()) return;
    Tcpr.setValue(s("Historico"), Tcpr.value(s("Historico")).toString() + s("\rValores de retenção alterados manualmente por ") +
                                      core::session().userCode + s(" em ") +
                                      core::DataServidor().toString(s("dd/MM/yyyy hh:mm:ss")));
    m_totalRetencaoManual = totalRetencoesTela(Tcpr);
    LiberaRet(true);
}

void TForm_cpr::btnAplicaRetClick()
{
    if (!garanteEdicaoCpr()) return;
    // The released value absorbs the change of the total retained.
    const Currency retido = totalRetencoesTela(Tcpr);
    Tcpr.setValue(s("Valor"), (Currency::fromVariant(Tcpr.value(s("Valor"))) + m_totalRetencaoManual - retido).toVariant());
    m_totalRetencaoManual = retido;
    BtGravaClick();
}

void TForm_cpr::btnCancelRetClick() { LiberaRet(false); }

void TForm_cpr::LiberaRet(bool aberta)
{
    m_digitacaoRetencao = aberta;
    AjustaEdicaoPorStatus();
}

void TForm_cpr::AjustaRetencaoManual(bool permitida)
{
    btnLiberaRet->setEnabled(permitida && !m_digitacaoRetencao);
    btnAplicaRet->setEnabled(m_digitacaoRetencao);
    btnCancelRet->setEnabled(m_digitacaoRetencao);
    if (auto* painel = findChild<QWidget*>(s("pnlBotoes"))) painel->setEnabled(!m_digitacaoRetencao);
}

} // namespace lavrix::payables
