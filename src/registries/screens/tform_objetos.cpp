/*
 * Maintains the records of Rirod_Objetos on top of ClassicRegistryWindow, which receives the
 * table, key and query from configObjetos. The constructor adds the search fields, data fields,
 * three link tabs and grid columns, then hooks the dataset so that Codigo is locked while a saved
 * record is edited. When the current record changes or the rows are reloaded, listaVinculos
 * refills the three link lists for the current code. Renaming goes through trocarCodigo, which
 * repeats the search and returns to the record under its new code.
 */
#include "registries/screens/tform_objetos.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/texto.h"
#include "core/routines/trocacodigo.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/ajusteregistros.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace lavrix::registries {

namespace {

// Given to both the Codigo input and the code exchange, so a new code and a replacement code
// follow the same size.
constexpr int TamanhoCodigo = 15;

// The flag changes only the title; table, key and query are the same in both cases. The
// constructor reads the title back to learn which case applies, so the text "Tributos" has to stay
// equal in both places.
ClassicRegistryWindow::Config configObjetos(bool merrow)
{
    ClassicRegistryWindow::Config c;
    c.objectName = QStringLiteral("TForm_Objetos");
    c.titulo = merrow ? QStringLiteral("Tributos") : QStringLiteral("Objetos");
    c.tabela = QStringLiteral("Rirod_Objetos");
    c.chave = {QStringLiteral("Codigo")};
    c.resultado = ClassicRegistryWindow::Resultado::ArvoreCodigos;
    c.pesquisa = ClassicRegistryWindow::AreaPesquisa::Aba;
    c.abaDados = QStringLiteral("Objeto");
    // Status_Ext is worked out by the query: Status 1 gives "Ativo", while 0, null or another
    // value gives "Inativo". It has no column behind it, which is why afterOpen keeps it out of
    // updates.
    c.selecao = QStringLiteral("SELECT Codigo, Descricao, O_Setor, chaveSync, Descricao_Ingles, Status, "
                               "CASE WHEN Status = 1 THEN 'Ativo' ELSE 'Inativo' END AS Status_Ext FROM Rirod_Objetos");
    c.verificaGrupo = true;
    c.personalizaInstalacao = true;
    return c;
}

bool instalacaoMerrow()
{
    // The connection is tested first, so without one the installation is not consulted and the
    // window takes the "Objetos" title.
    return core::database().isValid() && AjusteDosRegistros(core::datamGer().instalacao()).objetosTributarios;
}

} // namespace

TForm_Objetos::TForm_Objetos(QWidget* parent) : ClassicRegistryWindow(configObjetos(instalacaoMerrow()), parent)
{
    // The flag was computed as an argument for the base class, before this class's members
    // existed, so it is recovered here from the title.
    m_merrow = config().titulo == QLatin1String("Tributos");
    resize(900, 640);
    pesquisaTexto(QStringLiteral("edtPesqCodigo"), QStringLiteral("Código"), QStringLiteral("Codigo"), Busca::Inicio);
    pesquisaTexto(QStringLiteral("edtPesqDescricao"), QStringLiteral("Descrição que contenha"), QStringLiteral("Descricao"),
                  Busca::Contem);
    edtPesqSetor = pesquisaTexto(QStringLiteral("edtPesqSetor"), QStringLiteral("Setor de Custo"),
                                 QStringLiteral("O_Setor"), Busca::Inicio);
    btnPesqSetor = criaBotao(tsPesquisa, QStringLiteral("btnPesqSetor"), QStringLiteral("..."));
    btnPesqSetor->setMaximumWidth(30);
    layoutPesquisa->addWidget(btnPesqSetor, 2, 2);
    ordenacao(QStringLiteral("Listar por..."), {{QStringLiteral("Código"), QStringLiteral("Codigo")},
                                                {QStringLiteral("Descrição"), QStringLiteral("Descricao")},
                                                {QStringLiteral("Setor"), QStringLiteral("O_Setor")}});
    pesquisaStatus(QStringLiteral("cbStatus"), QStringLiteral("Status"), QStringLiteral("Status"));

    edtCodigo = campoTexto(QStringLiteral("edtCodigo"), QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 0, 1,
                           TamanhoCodigo);
    edtDescricao = campoTexto(QStringLiteral("edtDescricao"), QStringLiteral("Descrição"), QStringLiteral("Descricao"), 1,
                              0, 3, 250);
    auto* lblSetor = new QLabel(QStringLiteral("Setor"), tsDados);
    lblSetor->setObjectName(QStringLiteral("lblSetor"));
    cbSetor = new QComboBox(tsDados);
    cbSetor->setObjectName(QStringLiteral("cbSetor"));
    lblSetor->setBuddy(cbSetor);
    dados->addWidget(lblSetor, 2, 0);
    dados->addWidget(cbSetor, 2, 1, 1, 2);
    btnLimparSetor = criaBotao(tsDados, QStringLiteral("btnLimparSetor"), QStringLiteral("Limpar setor"));
    dados->addWidget(btnLimparSetor, 2, 3);
    campoTexto(QStringLiteral("edtDescricaoIngles"), QStringLiteral("Descrição Inglês"), QStringLiteral("Descricao_Ingles"),
               3, 0, 3, 100);
    chkAtivo = campoMarca(QStringLiteral("chkAtivo"), QStringLiteral("Ativo"), QStringLiteral("Status"), 4, 1);
    qrySetores = new db::RecordSet(this);
    qrySetores->setObjectName(QStringLiteral("qrySetores"));
    qrySetores->setDatabase(core::database());
    // COALESCE is needed because joining text with null gives null in standard SQL: sector 12
    // without a description appears as "12 - " instead of a blank entry.
    qrySetores->setSql(QStringLiteral("SELECT Codigo, Codigo || ' - ' || COALESCE(Descricao, '') AS Exibe FROM Rirod_Setor "
                                      "ORDER BY Codigo"));
    // Without a connection the sector list stays closed, and the window can still be built.
    if (core::database().isValid()) qrySetores->open();
    db::bindLookupCombo(cbSetor, qry, QStringLiteral("O_Setor"), qrySetores, QStringLiteral("Codigo"),
                        QStringLiteral("Exibe"));

    btnTrocarCodigo = botaoExtra(QStringLiteral("btnTrocarCodigo"), QStringLiteral("Trocar Código Objeto"));

    // The :chave parameter is filled by listaVinculos with the current object's code. The LEFT
    // JOIN keeps a link visible even if the record it points to no longer exists, so it can still
    // be deleted. The link's own id is selected without being a grid column because deletion uses
    // it as the key.
    vCausas = criaAbaVinculo(
        this, pgcPrincipal, QStringLiteral("Causas"), QStringLiteral("Causa de Pedir"),
        QStringLiteral("SELECT a.Id_CausaPedir_Objeto_Assoc, c.Cod_Causa_Pedir, c.Descricao FROM Rirod_CausaPedir_Objeto_Assoc a "
                       "LEFT JOIN Rirod_Causa_Pedir c ON c.Id_Causa_Pedir = a.Id_Causa_Pedir WHERE a.Cod_Objeto = :chave "
                       "ORDER BY c.Cod_Causa_Pedir"),
        {{QStringLiteral("Cod_Causa_Pedir"), QStringLiteral("Cód. Causa de Pedir")},
         {QStringLiteral("Descricao"), QStringLiteral("Causa de Pedir")}},
        QStringLiteral("Vincular Objeto com Causa de Pedir"), QStringLiteral("Rirod_CausaPedir_Objeto_Assoc"),
        QStringLiteral("Id_CausaPedir_Objeto_Assoc"));
    vDecisoes = criaAbaVinculo(
        this, pgcPrincipal, QStringLiteral("Decisoes"), QStringLiteral("Decisão"),
        QStringLiteral("SELECT a.Id_Objeto_Decisao, d.Codigo, d.Descricao FROM Rirod_Objeto_Deicsao_Assoc a "
                       "LEFT JOIN Rirod_Decisoes d ON d.Codigo = a.Cod_Decisao WHERE a.Cod_Objeto = :chave "
                       "ORDER BY a.Cod_Decisao"),
        {{QStringLiteral("Codigo"), QStringLiteral("Cod. Decisão")}, {QStringLiteral("Descricao"), QStringLiteral("Decisão")}},
        QStringLiteral("Vincular Objeto com Decisao"), QStringLiteral("Rirod_Objeto_Deicsao_Assoc"),
        QStringLiteral("Id_Objeto_Decisao"));
    // The type's Codigo is cast to text to be compared with cod_tipoobjeto. Unlike in the other
    // two tabs, the code shown comes from the link row itself, so it still appears when no type
    // matches and only the name is blank.
    vTipos = criaAbaVinculo(
        this, pgcPrincipal, QStringLiteral("Tipos"), QStringLiteral("Tipo de Objeto"),
        QStringLiteral("SELECT a.id, a.cod_tipoobjeto, t.Nome FROM Rirod_Objeto_TipoObj a "
                       "LEFT JOIN Rirod_Tipo_Objeto t ON CAST(t.Codigo AS VARCHAR(15)) = a.cod_tipoobjeto "
                       "WHERE a.cod_objeto = :chave ORDER BY a.cod_tipoobjeto"),
        {{QStringLiteral("cod_tipoobjeto"), QStringLiteral("Código")}, {QStringLiteral("Nome"), QStringLiteral("Descrição")}},
        QStringLiteral("Vincular Objeto com Tipo de Objeto"), QStringLiteral("Rirod_Objeto_TipoObj"), QStringLiteral("id"));

    coluna(QStringLiteral("Codigo"), QStringLiteral("Código"), 130);
    coluna(QStringLiteral("Descricao_Ext"), QStringLiteral("Descrição"), 360);
    coluna(QStringLiteral("Status_Ext"), QStringLiteral("Status"), 80);
    // The grid shows this field in place of Descricao, indented according to the record's code.
    // Being calculated, it leaves the stored description as it is.
    qry->addCalculatedField(QStringLiteral("Descricao_Ext"), db::ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(core::IndentaPorNivel(r.value(QStringLiteral("Codigo")).toString().trimmed(),
                                              r.value(QStringLiteral("Descricao")).toString().trimmed()));
    });
    qry->afterOpen = [](db::RecordSet& r) {
        if (db::Field* f = r.findField(QStringLiteral("Status_Ext"))) f->setInUpdate(false);
    };
    // The code changes only through "Trocar Código Objeto" once saved.
    auto lembra = qry->beforeEdit;
    // The handler already installed runs first, so replacing it does not lose its work. The lock
    // matters because the link tabs find their rows by this code: a code changed in an ordinary
    // edit would no longer match them.
    qry->beforeEdit = [this, lembra](db::RecordSet& r) {
        if (lembra) lembra(r);
        r.fieldByName(QStringLiteral("Codigo")).setReadOnly(true);
    };
    auto novo = qry->beforeInsert;
    // A new record needs its code typed in, so a lock left by an earlier edit is lifted before the
    // insert begins.
    qry->beforeInsert = [novo](db::RecordSet& r) {
        if (novo) novo(r);
        if (db::Field* f = r.findField(QStringLiteral("Codigo"))) f->setReadOnly(false);
    };
    // Shared by save and cancel, the two ways an edit ends, so that the lock lasts no longer than
    // the edit.
    auto volta = [](db::RecordSet& r) {
        if (db::Field* f = r.findField(QStringLiteral("Codigo"))) f->setReadOnly(false);
    };
    qry->afterPost = volta;
    qry->afterCancel = volta;

    ui::conecta(btnPesqSetor, &QPushButton::clicked, this, [this] {
        edtPesqSetor->setText(ui_common::escolheCodigo(QStringLiteral("IniciaSet"), edtPesqSetor->text()));
    });
    ui::conecta(btnLimparSetor, &QPushButton::clicked, this, [this] { limparSetor(); });
    ui::conecta(btnTrocarCodigo, &QPushButton::clicked, this, [this] { trocarCodigo(); });
    // Pairs each tab with the mode text its editor is opened with. The pointers refer to members
    // of this window, so the button handlers can keep them.
    const QList<QPair<AbaVinculo*, QString>> modos{{&vCausas, QStringLiteral("CausaPedir_Objeto")},
                                                   {&vDecisoes, QStringLiteral("Objeto_Decisao")},
                                                   {&vTipos, QStringLiteral("Objeto_TipoObjeto")}};
    for (const auto& m : modos) {
        AbaVinculo* v = m.first;
        const QString modo = m.second;
        ui::conecta(v->btnVincular, &QPushButton::clicked, this, [this, modo] {
            abreEditorVinculo(this, modo, {});
            // Reloads the lists when the editor call returns, whether or not a link was added.
            listaVinculos();
        });
        // The last argument is true for causes and decisions and false for types, whose deletion
        // goes straight to ExcluiRegistrosGrid without the selection check made here.
        ui::conecta(v->btnExcluir, &QPushButton::clicked, this, [this, v] { excluiVinculo(*v, v != &vTipos); });
    }
    // Both signals are needed: one follows the move from record to record, the other covers a new
    // set of rows, where the links on screen may belong to an object no longer listed.
    connect(qry, &db::RecordSet::currentChanged, this, [this] { ui::executa(this, [this] { listaVinculos(); }); });
    connect(qry, &db::RecordSet::rowsReset, this, [this] { ui::executa(this, [this] { listaVinculos(); }); });
    // Comes last, so that fields, columns, dataset hooks and signal connections are in place when
    // the base class starts the window.
    inicia();
}

void TForm_Objetos::listaVinculos()
{
    // A record being inserted is treated as having no links, since its code is not saved yet.
    const bool temLinha = qry->isActive() && !qry->isEmpty() && qry->state() != db::DataSetState::Insert;
    const QString codigo = temLinha ? qry->value(QStringLiteral("Codigo")).toString().trimmed() : QString();
    for (AbaVinculo* v : {&vCausas, &vDecisoes, &vTipos}) {
        // Closed before the row test, so that with no current object the tabs go empty instead of
        // keeping the previous object's links.
        v->lista->close();
        if (!temLinha) continue;
        v->lista->setParam(QStringLiteral("chave"), codigo);
        v->lista->open();
    }
}

void TForm_Objetos::excluiVinculo(AbaVinculo& v, bool exigeSelecao)
{
    // A closed or empty list gets the same warning as a list with no row selected, and nothing is
    // deleted.
    if (exigeSelecao &&
        (!v.lista->isActive() || v.lista->isEmpty() || ui_common::linhasSelecionadas(v.grade).isEmpty())) {
        ui::warning(QStringLiteral("Favor selecionar um registro."));
        return;
    }
    ui_common::ExcluiRegistrosGrid(v.grade, v.chave, v.tabela, [&v] { v.lista->refresh(); });
}

void TForm_Objetos::limparSetor()
{
    // An empty dataset is accepted only while editing, which covers the first record being typed
    // into an empty list.
    if (!qry->isActive() || (qry->isEmpty() && !qry->isEditing())) return;
    // With an edit already open, only the field is cleared and saving is left to the user.
    // Otherwise the method opens an edit of its own and saves it at once.
    if (qry->isEditing()) {
        qry->setValue(QStringLiteral("O_Setor"), QVariant());
        return;
    }
    qry->edit();
    qry->setValue(QStringLiteral("O_Setor"), QVariant());
    grava();
}

void TForm_Objetos::trocarCodigo()
{
    // Needs a saved record at rest: during an edit or insert the button does nothing, as the code
    // on screen could differ from the stored one.
    if (!qry->isActive() || qry->isEmpty() || qry->isEditing()) return;
    const std::optional<QString> novo = core::TrocaCodigoCadastro(
        core::database(), {QStringLiteral("Rirod_Objetos"), QStringLiteral("SP_Rirod_troca_Codigo_Objetos"), TamanhoCodigo},
        qry->value(QStringLiteral("Codigo")).toString().trimmed());
    // No value means the code was not changed, so the list and the current position stay as they
    // were.
    if (!novo) return;
    ui::information(QStringLiteral("Código alterado com sucesso!"));
    // The rows in memory still carry the old code, so the search must be repeated before the new
    // one can be located.
    pesquisa();
    localiza(*novo);
}

// Checks stop at the first problem, so the user sees one warning at a time. Values are trimmed for
// the test, so a code or description made only of spaces counts as empty.
bool TForm_Objetos::validaGravacao(db::RecordSet& rs)
{
    if (rs.value(QStringLiteral("Codigo")).toString().trimmed().isEmpty()) {
        ui::warning(QStringLiteral("Código do objeto inválido !"));
        return false;
    }
    if (rs.value(QStringLiteral("Descricao")).toString().trimmed().isEmpty()) {
        ui::warning(QStringLiteral("Descrição do objeto inválida !"));
        return false;
    }
    // An object saved without ticking "Ativo" is an inactive one, which the
    // status search finds.
    if (rs.value(QStringLiteral("Status")).isNull()) rs.setValue(QStringLiteral("Status"), 0);
    return true;
}

void TForm_Objetos::novoRegistro(db::RecordSet& rs) { rs.setValue(QStringLiteral("chaveSync"), QString()); }

// Deletion depends on the user's vocabulary deletion permission, not on one specific to this
// screen.
bool TForm_Objetos::podeApagar() { return core::VerificaAcesso(QString::fromLatin1(core::access::VocabularioApagar)); }

void TForm_Objetos::imprime()
{
    // Only the first title follows m_merrow; the report heading is the same in both cases. The
    // listing uses the plain Descricao, without the indentation seen in the grid.
    listagem(m_merrow ? QStringLiteral("Listagem de Tributos") : QStringLiteral("Listagem de Objetos"),
             QStringLiteral("RELATÓRIO DE CADASTRO DE OBJETOS"),
             {{QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 35, false, {}},
              {QStringLiteral("Descrição"), QStringLiteral("Descricao"), 37, 115, false, {}},
              {QStringLiteral("Setor"), QStringLiteral("O_Setor"), 155, 30, false, {}}});
}

} // namespace lavrix::registries
