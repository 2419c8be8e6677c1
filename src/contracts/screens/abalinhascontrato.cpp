/*
 * Moves a contract tab's list of child rows between closed, browse, edit and insert, and keeps
 * buttons and editors in step. The methods here change state through defineEstado, which ends by
 * calling the derived tab's hook estadoDefinido(). They act on the row given by linhaAtual(), so a
 * tab without a stored current row can be neither edited nor deleted from.
 */
#include "contracts/screens/abalinhascontrato.h"

#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableWidget>

namespace lavrix::contracts {

AbaLinhasContrato::AbaLinhasContrato(TForm_Contratos& tela, QTableWidget* grade, const char* sufixo)
    : m_tela(tela), m_grade(grade)
{
    const QString fim = QString::fromLatin1(sufixo);
    const auto botao = [&fim](const char* texto, const char* nome) {
        auto* b = new QPushButton(QString::fromUtf8(texto));
        b->setObjectName(QString::fromLatin1(nome) + fim);
        return b;
    };
    btInserir = botao("Inserir", "btInserir");
    btGravar = botao("Gravar", "btGravar");
    btCancelar = botao("Cancelar", "btCancelar");
    btApagar = botao("Apagar", "btApagar");
    ui::conecta(btInserir, &QPushButton::clicked, this, [this] { InserirClick(); });
    ui::conecta(btGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    ui::conecta(btCancelar, &QPushButton::clicked, this, [this] { CancelarClick(); });
    ui::conecta(btApagar, &QPushButton::clicked, this, [this] { ApagarClick(); });
    // Moving in the grid refills the editors only in browse. During an edit or insert that would
    // overwrite what was typed, and during a refill m_carregando holds it back until the rows are
    // complete.
    connect(m_grade, &QTableWidget::currentCellChanged, this, [this] {
        if (!m_carregando && m_estado == EstadoLinhas::Navegando) mostraLinha();
    });
}

QHBoxLayout* AbaLinhasContrato::barraBotoes() const
{
    auto* l = new QHBoxLayout;
    for (QPushButton* b : {btInserir, btGravar, btCancelar, btApagar}) l->addWidget(b);
    l->addStretch();
    return l;
}

int AbaLinhasContrato::linhaAtual() const
{
    const int r = m_grade->currentRow();
    // The row being inserted is in the grid but not in the stored list. With 3 stored rows it sits
    // at index 3, fails r < 3 and gives -1.
    return r >= 0 && r < quantidadeLinhas() ? r : -1;
}

void AbaLinhasContrato::defineEstado(EstadoLinhas e)
{
    // Set first, because editando() below and the derived tab's estadoDefinido() both read
    // m_estado.
    m_estado = e;
    habilitaBotoesLinhas(e, btGravar, btCancelar, btApagar);
    if (e == EstadoLinhas::Navegando && linhaAtual() < 0) btApagar->setEnabled(false);
    btInserir->setEnabled(e == EstadoLinhas::Navegando);
    const bool comLinha = editando() || (e == EstadoLinhas::Navegando && linhaAtual() >= 0);
    for (QWidget* w : editores()) w->setEnabled(comLinha);
    estadoDefinido();
}

bool AbaLinhasContrato::editar()
{
    if (m_carregando || m_estado != EstadoLinhas::Navegando || linhaAtual() < 0) return false;
    defineEstado(EstadoLinhas::Editando);
    return true;
}

bool AbaLinhasContrato::garanteEdicao()
{
    if (m_estado == EstadoLinhas::Fechada) return false;
    if (m_estado == EstadoLinhas::Navegando) {
        if (linhaAtual() < 0) return false;
        defineEstado(EstadoLinhas::Editando);
    }
    return true;
}

QList<int> AbaLinhasContrato::linhasParaApagar(const QString& perguntaUma)
{
    if (m_estado != EstadoLinhas::Navegando || linhaAtual() < 0) return {};
    QList<int> linhas{linhaAtual()};
    // The current row is already in the list and is usually selected too, so the check keeps it
    // from being deleted twice.
    for (const QModelIndex& i : m_grade->selectionModel()->selectedRows())
        if (!linhas.contains(i.row()) && i.row() < quantidadeLinhas()) linhas << i.row();
    const QString pergunta =
        linhas.size() > 1 ? QStringLiteral("Deseja apagar os registros selecionados?") : perguntaUma;
    if (!ui::confirm(pergunta)) return {};
    return linhas;
}

} // namespace lavrix::contracts
