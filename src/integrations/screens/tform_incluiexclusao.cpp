/*
 * Offers columns for exclusion and hands the selected ones to a callback, which answers the new
 * exclusion list; the list shown is then rebuilt from that answer. inicia() must be called after
 * construction, since it supplies both the columns and the callback.
 */
#include "integrations/screens/tform_incluiexclusao.h"

#include "platform/ui/handlerguard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::integrations {

namespace {
QString ieU8(const char* t) { return QString::fromUtf8(t); }
} // namespace

TForm_incluiexclusao::TForm_incluiexclusao(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm_incluiexclusao"));
    setWindowTitle(ieU8("Inclui os campos na lista de exclusão"));
    // Closing deletes the dialog, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    auto* texto = new QLabel(ieU8("Inclui os campos selecionados na lista de exclusão da geração de tabelas e da importação"), this);
    texto->setWordWrap(true);
    raiz->addWidget(texto);
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("lstCampos"));
    m_lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    raiz->addWidget(m_lista, 1);
    auto* botoes = new QHBoxLayout;
    auto* incluir = new QPushButton(ieU8("Inclui na lista de exclusão"), this);
    incluir->setObjectName(QStringLiteral("btnInclui"));
    auto* sair = new QPushButton(QStringLiteral("Sair"), this);
    sair->setObjectName(QStringLiteral("btnSair"));
    botoes->addWidget(incluir);
    botoes->addStretch();
    botoes->addWidget(sair);
    raiz->addLayout(botoes);
    resize(460, 420);
    ui::conecta(incluir, &QPushButton::clicked, this, [this] { this->incluir(); });
    ui::conecta(sair, &QPushButton::clicked, this, [this] { close(); });
}

void TForm_incluiexclusao::inicia(const QStringList& oferecidos, const QStringList& excluidos, Inclusao inclui)
{
    m_oferecidos = oferecidos;
    m_inclui = std::move(inclui);
    populalista(excluidos);
}

// Entries are shown in upper case and looked up that way: an offered "Pasta.Obs" is left out when
// excluidos holds "PASTA.OBS".
void TForm_incluiexclusao::populalista(const QStringList& excluidos)
{
    m_lista->clear();
    for (const QString& c : m_oferecidos)
        if (!excluidos.contains(c.toUpper())) m_lista->addItem(c.toUpper());
}

void TForm_incluiexclusao::incluir()
{
    QStringList novos;
    // Texts are copied out before the callback, because populalista() deletes the items.
    for (QListWidgetItem* i : m_lista->selectedItems()) novos << i->text();
    // Calling an empty std::function would throw, so a dialog without inicia() does nothing here.
    if (novos.isEmpty() || !m_inclui) return;
    populalista(m_inclui(novos));
}

} // namespace lavrix::integrations
