#include "invoices/screens/painelxmlnotaf.h"

#include "core/session.h"
#include "invoices/reports/impressaonfse.h"
#include "invoices/rules/impressaonfsenota.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/shellopen.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::invoices {

using ::lavrix::text::s;
using ::lavrix::text::texto;

PainelXMLNotaF::PainelXMLNotaF(db::RecordSet* notas, QWidget* parent) : QWidget(parent), m_notas(notas)
{
    setObjectName(s("tbsXML"));
    auto* v = new QVBoxLayout(this);
    auto* botoes = new QHBoxLayout;
    btnImprimirNFSe = new QPushButton(s("Imprimir NFSe"), this);
    btnImprimirNFSe->setObjectName(s("btnImprimirNFSe"));
    btnImprimirNFSe->setAutoDefault(false);
    botoes->addWidget(btnImprimirNFSe);
    botoes->addStretch(1);
    v->addLayout(botoes);
    v->addStretch(1);
    ui::conecta(btnImprimirNFSe, &QPushButton::clicked, this, [this] { imprimirNFSeClick(); });
}

void PainelXMLNotaF::imprimirNFSeClick()
{
    if (m_notas->isEmpty()) return;
    const QString link = texto(m_notas->value(s("LinkPDFNotazz"))).trimmed();
    switch (DecideImpressaoNFSeNota(link, texto(m_notas->value(s("rps_CodVerificacao"))))) {
    case ImpressaoNFSeNota::AbreLinkNotazz: ui_common::AbreComShell(link, this); return;
    case ImpressaoNFSeNota::NaoEnviada: ui::warning(s("NFSe não enviada para a Prefeitura !")); return;
    case ImpressaoNFSeNota::Imprime: {
        ImprimeNFSe(core::database(), {texto(m_notas->value(s("Numero")))}, false, {});
        return;
    }
    }
}

} // namespace lavrix::invoices
