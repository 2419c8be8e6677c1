#include "folders/tabs/abaanotacao.h"

#include "folders/record/contextopasta.h"
#include "folders/record/tpastas.h"
#include "platform/dataset/fieldlink.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace lavrix::folders {

AbaAnotacao::AbaAnotacao(ContextoPasta& tela, QObject* parent) : QObject(parent)
{
    QWidget* pagina = tela.paginaAba(QStringLiteral("Anotação Relatório"));
    if (!pagina) return;
    auto* v = qobject_cast<QVBoxLayout*>(pagina->layout());
    if (!v) v = new QVBoxLayout(pagina);
    m_aviso = new QLabel(QStringLiteral("   As alterações feitas neste campo, podem afetar a formatação na exibição do "
                                        "Lavrix Plus"),
                         pagina);
    m_aviso->setObjectName(QStringLiteral("pnlPortalWeb"));
    m_aviso->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); font-weight: bold;"));
    m_aviso->setVisible(tela.pastas().usaPortalWeb());
    m_memo = new QPlainTextEdit(pagina);
    m_memo->setObjectName(QStringLiteral("memAnotacaoRelatorio"));
    m_memo->setToolTip(QStringLiteral("Anotações (124)"));
    db::bindMemo(m_memo, &tela.pastas(), QStringLiteral("Anotacao_relatorio"));
    v->addWidget(m_aviso);
    v->addWidget(m_memo, 1);
}

} // namespace lavrix::folders
