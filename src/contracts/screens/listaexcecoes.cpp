/*
 * Maintains the project and process types that are not billed under one condition of a contract,
 * as a grid with a single selector beside it. abreCondicao sets the contract and condition that
 * reading, inserting and saving all depend on. An insert prepares an empty record in m_buffer,
 * Gravar completes it with the selected type and writes it, and saving and deleting both end by
 * loading the rows again.
 */
#include "contracts/screens/listaexcecoes.h"

#include "contracts/screens/tform_contratos.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

ListaExcecoes::ListaExcecoes(TForm_Contratos& tela)
    : AbaLinhasTipadas(tela, tabelaLinhas("cxGridExcecoes", {tela.configuracao().tituloTipoCondicao}), "Exc")
{
    // Several rows can be selected, and ApagarClick deletes them in one go.
    m_grade->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cbAcao = nomeado(new QComboBox, "cbAcaoExcecao");
    auto* editores = new QVBoxLayout;
    editores->addWidget(cbAcao);
    editores->addStretch();
    editores->addLayout(barraBotoes());
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_grade, 3);
    l->addLayout(editores, 2);
    connect(cbAcao, &QComboBox::activated, this, [this] { editar(); });
    connect(m_grade, &QTableWidget::cellDoubleClicked, this, [this] { editar(); });
    defineEstado(EstadoLinhas::Fechada);
}

QString ListaExcecoes::titulo() const { return s("Tipos de Projeto/Processo que não serão cobrados"); }

// Reuses the condition of the last abreCondicao, so only the contract number changes.
void ListaExcecoes::abre(const QString& numero) { abreCondicao(numero, m_condicao); }

void ListaExcecoes::abreCondicao(const QString& numero, int condicao)
{
    // Without a positive condition there is nothing to list, and the list closes.
    if (condicao <= 0) {
        fecha();
        return;
    }
    m_contrato = numero;
    m_condicao = condicao;
    carrega(0);
}

QList<ExcecaoFatProcesso> ListaExcecoes::leLinhas()
{
    return dados::excecoesFatProcesso(core::database(), m_condicao);
}

void ListaExcecoes::carregaListas()
{
    cbAcao->clear();
    // A type without a description is shown by its code; the item data is the code either way.
    for (const auto& [codigo, descricao] : dados::tiposProcesso(core::database()))
        cbAcao->addItem(descricao.isEmpty() ? codigo : descricao, codigo);
}

QStringList ListaExcecoes::textosLinha(const ExcecaoFatProcesso& e) const
{
    return {e.descricaoAcao.isEmpty() ? e.acao : e.descricaoAcao};
}

void ListaExcecoes::mostra(const ExcecaoFatProcesso& e)
{
    m_carregando = true;
    m_buffer = e;
    // A code missing from the list gives -1, which leaves the selector empty.
    cbAcao->setCurrentIndex(cbAcao->findData(e.acao));
    m_carregando = false;
}

QList<QWidget*> ListaExcecoes::editores() const { return {cbAcao}; }

void ListaExcecoes::InserirClick()
{
    if (m_estado != EstadoLinhas::Navegando || m_condicao <= 0) return;
    // The contract must be out of edit, so that the new row refers to one already saved.
    if (m_tela.estado() != TForm_Contratos::Estado::Navegando) {
        ui::warning(s("Salve o contrato antes de inserir um tipo de projeto/processo que não será cobrado."));
        return;
    }
    ExcecaoFatProcesso e;
    e.condicao = m_condicao;
    m_buffer = e;
    defineEstado(EstadoLinhas::Inserindo);
    preencheGrade();
    // Rows count from 0, so with three rows loaded the new one is row 3.
    m_grade->setCurrentCell(int(m_linhas.size()), 0);
    mostra(e);
}

bool ListaExcecoes::Gravar()
{
    if (!editando()) return false;
    // Without a saved contract the save is abandoned silently.
    if (m_contrato.isEmpty() || m_condicao <= 0) return false;
    // Starting from the buffer keeps the condition and identity of the record; only the type comes
    // from the selector.
    ExcecaoFatProcesso e = m_buffer;
    e.acao = cbAcao->currentData().toString();
    carrega(dados::gravaExcecaoFatProcesso(core::database(), e));
    return true;
}

void ListaExcecoes::ApagarClick()
{
    const QList<int> linhas = linhasParaApagar(s("Deseja apagar este registro?"));
    if (linhas.isEmpty()) return;
    QList<int> ids;
    // Grid positions are turned into record ids before anything is deleted.
    for (int r : linhas) ids << m_linhas[r].id;
    dados::apagaExcecoesFatProcesso(core::database(), ids);
    carrega(0);
}

} // namespace lavrix::contracts
