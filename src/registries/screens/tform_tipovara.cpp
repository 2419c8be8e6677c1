/*
 * Maintains the table of court division types, with search, editing, a printed list and a
 * spreadsheet export. The configuration function gives the base window its table, key and query,
 * and the constructor then adds search boxes, inputs and grid columns before calling inicia. The
 * overrides supply the steps particular to this table: a default for new rows, the operation name
 * for the audit, and the access check before a delete. The operation name passes from
 * validaGravacao to depoisDeEscrever through m_operacao.
 */
#include "registries/screens/tform_tipovara.h"

#include "core/access/accesscodes.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "registries/smallcodes/cadastrocodigos.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/gridexport.h"

#include <QPushButton>

namespace lavrix::registries {

// The click handler keeps only the grid pointer and is tied to the window as its context object,
// so the grid must live as long as the window does.
QPushButton* botaoExportaVaras(ClassicRegistryWindow* tela, ui_common::Grid* grade)
{
    QPushButton* b = tela->botaoExtra(QStringLiteral("btnExportar"), QStringLiteral("Exportar para Excel"));
    ui::conecta(b, &QPushButton::clicked, tela, [grade] { ui_common::ExportaCxGrid(grade); });
    return b;
}

// Compares the names one by one because a map lookup is case-sensitive: "Codigo" also finds a key
// spelled "CODIGO". A field that is absent and a field that is null both give an empty string.
QString valorLinha(const QVariantMap& linha, const QString& campo)
{
    for (auto it = linha.cbegin(); it != linha.cend(); ++it)
        if (it.key().compare(campo, Qt::CaseInsensitive) == 0) return it.value().toString();
    return {};
}

namespace {
ClassicRegistryWindow::Config configuracaoTipovara()
{
    ClassicRegistryWindow::Config c;
    c.objectName = QStringLiteral("TForm_TipoVara");
    c.titulo = QStringLiteral("Nomenclatura de Vara");
    c.tabela = QStringLiteral("Rirod_TipoVara");
    c.chave = {QStringLiteral("Codigo")};
    c.selecao = QStringLiteral("SELECT Codigo, Descricao, Inativo FROM Rirod_TipoVara");
    c.resultado = ClassicRegistryWindow::Resultado::GradeTabela;
    c.pesquisa = ClassicRegistryWindow::AreaPesquisa::Aba;
    c.abaDados = QStringLiteral("Dados");
    return c;
}
} // namespace

TForm_TipoVara::TForm_TipoVara(QWidget* parent) : ClassicRegistryWindow(configuracaoTipovara(), parent)
{
    pesquisaTexto(QStringLiteral("edtPesqCodigo"), QStringLiteral("Código"), QStringLiteral("Codigo"), Busca::Inicio);
    pesquisaTexto(QStringLiteral("edtPesqDescricao"), QStringLiteral("Descrição"), QStringLiteral("Descricao"), Busca::Contem);
    ordenacao(QStringLiteral("Ordenar por: "),
              {{QStringLiteral("Codigo"), QStringLiteral("Codigo")}, {QStringLiteral("Descrição"), QStringLiteral("Descricao")}});
    campoTexto(QStringLiteral("edtCodigo"), QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 0, 1, 2);
    campoTexto(QStringLiteral("edtDescricao"), QStringLiteral("Descrição"), QStringLiteral("Descricao"), 1, 0, 1, 100);
    campoMarca(QStringLiteral("chkInativo"), QStringLiteral("Inativo"), QStringLiteral("Inativo"), 2, 1);
    coluna(QStringLiteral("Codigo"), QStringLiteral("Código"), 70);
    coluna(QStringLiteral("Descricao"), QStringLiteral("Descrição"), 300);
    coluna(QStringLiteral("Inativo"), QStringLiteral("Inativo"), 60);
    btnExportar = botaoExportaVaras(this, grade);
    inicia();
}

// A new type starts as active.
void TForm_TipoVara::novoRegistro(db::RecordSet& rs) { rs.setValue(QStringLiteral("Inativo"), false); }

// Accepts any row; its work is to note whether the row is new or changed while the record set
// still shows it.
bool TForm_TipoVara::validaGravacao(db::RecordSet& rs)
{
    m_operacao = rs.state() == db::DataSetState::Insert ? QStringLiteral("Inserir") : QStringLiteral("Alterar");
    return true;
}

void TForm_TipoVara::depoisDeEscrever(db::RecordSet& rs)
{
    Audita(core::database(), QStringLiteral("Rirod_TipoVara"), m_operacao,
           rs.value(QStringLiteral("Codigo")).toString().trimmed(), rs.value(QStringLiteral("Descricao")).toString().trimmed());
}

bool TForm_TipoVara::podeApagar() { return ui_common::acessoPermitido(QString::fromLatin1(core::access::TipoVaraApagar)); }

// The deleted row arrives as a plain map, so the audited values come from valorLinha and not from
// a record set.
void TForm_TipoVara::depoisDeExcluir(const QVariantMap& linha)
{
    Audita(core::database(), QStringLiteral("Rirod_TipoVara"), QStringLiteral("Apagar"),
           valorLinha(linha, QStringLiteral("Codigo")).trimmed(), valorLinha(linha, QStringLiteral("Descricao")).trimmed());
}

void TForm_TipoVara::imprime()
{
    listagem(QStringLiteral("Listagem de Nomenclatura de Varas"), QStringLiteral("Relatório Tipo de Vara"),
             {{QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 20}, {QStringLiteral("Descrição"), QStringLiteral("Descricao"), 25, 150}});
}

} // namespace lavrix::registries
