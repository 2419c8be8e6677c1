/*
 * Searches the stored publications, lists them in a grid and acts on the chosen ones. The
 * constructor wires the search panel's three requests to handlers here; the search opens
 * m_registros with the SQL built from the criteria and, the first time, sets up the grid over it.
 * The folder, history, duplicate and "not treated" actions take their rows from idsEscolhidos. The
 * last two change stored marks and then run the search again, so that the grid shows the new
 * state.
 */
#include "publications/screens/panels/painelpublicacoes.h"

#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "publications/data/consultasimportacao.h"
#include "publications/data/pesquisapublicacoes.h"
#include "publications/data/tratamentopublicacao.h"
#include "publications/rules/marcaspublicacao.h"
#include "publications/screens/panels/acoestrabalho.h"
#include "publications/screens/panels/painelpesquisapublicacoes.h"
#include "publications/screens/panels/pintortratamento.h"
#include "publications/screens/tfrm_publicacao_historico.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/janelastexto.h"

#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QSet>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace lavrix::publications {

using ::lavrix::text::s;

// The grid gets no model here: its columns come from the record set, which is not opened until a
// search runs, so montaGrade waits for the first one.
PainelPublicacoes::PainelPublicacoes(QWidget* tela, QWidget* parent) : QWidget(parent), m_tela(tela)
{
    setObjectName(s("TabPublicacoes"));
    auto* l = new QVBoxLayout(this);
    m_pesquisa = new PainelPesquisaPublicacoes(this);
    l->addWidget(m_pesquisa);

    m_registros = new db::RecordSet(this);
    m_registros->setObjectName(s("qryPublicadores"));
    m_registros->addCalculatedField(s("status_tratamento"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return LegendaStatusPublicacao(r.value(s("status")).toInt());
    }).setDisplayLabel(s("Status"));
    m_grade = new ui_common::Grid(this);
    m_grade->setObjectName(s("cxGridDBPublicadores"));
    m_grade->setMultiSelect(true);
    m_texto = new QPlainTextEdit(this);
    m_texto->setObjectName(s("DBMem_Texto_Pub"));
    m_texto->setReadOnly(true);
    m_texto->viewport()->installEventFilter(this);
    auto* divisor = new QSplitter(Qt::Vertical, this);
    divisor->addWidget(m_grade);
    divisor->addWidget(m_texto);
    divisor->setStretchFactor(0, 3);
    divisor->setStretchFactor(1, 1);
    l->addWidget(divisor, 1);

    ui::conecta(m_pesquisa, &PainelPesquisaPublicacoes::pesquisaPedida, this, [this] { Btn_Pesquisa_PublicacoesClick(); });
    ui::conecta(m_pesquisa, &PainelPesquisaPublicacoes::naoTratadasPedido, this, [this] { Btn_Pub_Nao_TratadaClick(); });
    ui::conecta(m_pesquisa, &PainelPesquisaPublicacoes::duplicadasPedido, this, [this] { SB_Pub_Duplicadas_AbaClick(); });
}

// Selected cells become record set rows through SourceRowRole, since a row of the view need not
// have the same number as its record. The set keeps one entry for each row however many of its
// cells are selected, and the sort puts them in record set order: cells in rows 7, 2, 2 and 7 give
// the ids of rows 2 and 7. The list is empty before the first search.
QList<qint64> PainelPublicacoes::idsEscolhidos() const
{
    QList<qint64> r;
    if (!m_registros->isActive() || !m_grade->view()->selectionModel()) return r;
    QSet<int> linhas;
    for (const QModelIndex& i : m_grade->view()->selectionModel()->selectedIndexes())
        linhas << i.data(ui_common::GridModel::SourceRowRole).toInt();
    // Without a selection the current row stands in for it, so an action can work on a row that is
    // not highlighted.
    if (linhas.isEmpty() && m_grade->currentIndex().isValid())
        linhas << m_grade->currentIndex().data(ui_common::GridModel::SourceRowRole).toInt();
    QList<int> ordem(linhas.begin(), linhas.end());
    std::sort(ordem.begin(), ordem.end());
    for (int linha : ordem) {
        const QVariant id = m_registros->valueAt(linha, s("id"));
        if (!id.isNull() && id.toLongLong() > 0) r << id.toLongLong();
    }
    return r;
}

// Runs the search panel's criteria as a read-only query. The record set is closed before its
// database, SQL and parameters change, and the previous search's parameters are cleared because
// the new SQL may not have them.
void PainelPublicacoes::Btn_Pesquisa_PublicacoesClick()
{
    const ConsultaPublicacoes q = MontaPesquisaPublicacoes(m_pesquisa->criterios());
    ui::MostraMensagem(s("BUSCANDO INFORMAÇÕES....."));
    m_registros->close();
    m_registros->setDatabase(core::database());
    m_registros->setSql(q.sql);
    m_registros->clearParams();
    for (auto it = q.params.cbegin(); it != q.params.cend(); ++it) m_registros->setParam(it.key(), it.value());
    m_registros->setReadOnly(true);
    try {
        m_registros->open();
    } catch (...) {
        // The message window has to go before the exception leaves, or it would stay over the
        // screen; the rethrow leaves the reporting to the caller.
        ui::FechaMensagem();
        throw;
    }
    // Done once: montaGrade creates a model and connects handlers, so a second run would double
    // them. Later searches keep the same model and the columns as they stand.
    if (!m_grade->sourceModel()) montaGrade();
    ui::FechaMensagem(s("Fechando."));
}

// Hides every column, then shows the listed ones in list order. A listed field the query does not
// bring is skipped without using up a position, so the shown columns stay side by side.
void PainelPublicacoes::montaGrade()
{
    m_grade->setSourceModel(new db::RecordSetModel(m_registros, m_grade));
    const QList<std::tuple<QString, QString, int>> visiveis = {
        {s("id"), s("Id"), 90},
        {s("publicador"), s("Publicador"), 100},
        {s("data_recebimento"), s("Data Recebimento"), 120},
        {s("usuario"), s("Usuário"), 90},
        {s("numero_processo"), s("Processo"), 160},
        {s("data_publicacao"), s("Data Publicação"), 110},
        {s("data_disponibilizacao"), s("Data Disponibilização"), 130},
        {s("memoTexto"), s("Texto"), 300},
        {s("status_tratamento"), s("Status"), 130},
        {s("data_tratamento"), s("Data Tratamento"), 120},
        {s("usuario_tratamento"), s("Usuário Tratamento"), 120},
        {s("acao_tratamento"), s("Ação Tratamento"), 160}};
    for (int k = 0; k < m_grade->columnCount(); ++k) m_grade->setColumnVisible(k, false);
    int pos = 0;
    for (const auto& [campo, titulo, largura] : visiveis) {
        const int k = m_grade->columnByField(campo);
        if (k < 0) continue;
        m_grade->updateColumn(k, [&](ui_common::GridColumn& col) { col.caption = titulo; });
        m_grade->setColumnWidth(k, largura);
        m_grade->setColumnVisible(k, true);
        m_grade->moveColumn(k, pos++);
    }
    const int colId = m_grade->columnByField(s("id"));
    if (colId >= 0) m_grade->updateColumn(colId, [](ui_common::GridColumn& col) { col.footerCount = s("Contador"); });
    m_grade->setFooterVisible(true);
    // The painter's two button columns call back with their field name: acao_tratamento opens the
    // history, the other shows the text, which is read from the database by the row's id and not
    // from the grid's memoTexto.
    m_grade->view()->setItemDelegate(
        new PintorTratamento(m_grade, {}, {s("memoTexto"), s("acao_tratamento")}, [this](const QString& campo) {
            if (campo.compare(s("acao_tratamento"), Qt::CaseInsensitive) == 0) {
                ButtonGridProcessoPublicacaoAcao();
                return;
            }
            const QModelIndex i = m_grade->currentIndex();
            if (!i.isValid()) return;
            const QVariant id = m_registros->valueAt(i.data(ui_common::GridModel::SourceRowRole).toInt(), s("id"));
            ui_common::MostraTexto(TextoPublicacao(core::database(), id), s("Descrição"), m_tela);
        }));
    if (auto* sel = m_grade->view()->selectionModel())
        ui::conecta(sel, &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i, const QModelIndex&) {
            m_texto->setPlainText(i.isValid() ? m_registros->valueAt(i.data(ui_common::GridModel::SourceRowRole).toInt(), s("memoTexto")).toString()
                                              : QString());
        });
    ui::conecta(m_grade->view(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { cxGridDBPublicadoresDblClick(); });
}

void PainelPublicacoes::cxGridDBPublicadoresDblClick()
{
    const QList<qint64> ids = idsEscolhidos();
    if (ids.size() != 1) return;
    const QString pasta = PastaPublicacao(core::database(), ids.first());
    if (pasta.trimmed().isEmpty()) return;
    if (!ui::confirm(s("Deseja abrir a pasta (") + pasta + s(") desta publicação ?"), s("Pasta"))) return;
    AbrePastaPublicacao(pasta);
}

// Confirms first, then works on the chosen rows; with none it closes the message window and ends.
// A failure is reported here and leaves the grid as it was, and the search runs again only when
// the analysis returns more than zero.
void PainelPublicacoes::SB_Pub_Duplicadas_AbaClick()
{
    if (!ui::confirm(PerguntaDuplicadas())) return;
    ui::MostraMensagem(s("ANALISANDO PUBLICAÇÕES DUPLICADAS....."));
    const QList<qint64> ids = idsEscolhidos();
    if (ids.isEmpty()) {
        ui::FechaMensagem(s("Fechando.."));
        return;
    }
    int quantidade = 0;
    try {
        db::Database db = core::database();
        quantidade = AnalisaDuplicadasArmazem(db, ids, core::session().userCode);
    } catch (const std::exception& e) {
        ui::FechaMensagem();
        ui::error(s("Erro ao analisar: ") + QString::fromUtf8(e.what()));
        return;
    }
    ui::FechaMensagem(s("Fechando.."));
    ui::information(MensagemDuplicadas(quantidade, false));
    if (quantidade > 0) Btn_Pesquisa_PublicacoesClick();
}

void PainelPublicacoes::ButtonGridProcessoPublicacaoAcao()
{
    const QList<qint64> ids = idsEscolhidos();
    if (!m_registros->isActive() || ids.size() != 1) {
        ui::warning(s("Favor selecionar somente um registro !"));
        return;
    }
    TFrm_Publicacao_Historico historico(m_tela);
    historico.setIdPublicacao(ids.first());
    historico.exec();
}

void PainelPublicacoes::Btn_Pub_Nao_TratadaClick()
{
    if (!ui::confirm(s("Deseja realmente definir as Publicações selecionadas como não tratadas ?"), s("Não tratadas"),
                     ui::PromptKind::Warning))
        return;
    const QList<qint64> ids = idsEscolhidos();
    if (ids.isEmpty()) return;
    db::Database db = core::database();
    // There is no catch here, so if this throws, neither the new search nor the success message is
    // reached.
    DefineNaoTratadas(db, ids, ContextoMarcasSessao());
    Btn_Pesquisa_PublicacoesClick();
    ui::information(s("Registros alterados com sucesso !"));
}

// Opens the text in a window on a double click, unless it is empty. The filter sits on the
// viewport because that is where a scroll area receives its mouse events; returning true keeps the
// editor from also selecting a word. Qt calls this directly and not through ui::conecta, hence the
// ui::executa around the handler.
bool PainelPublicacoes::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_texto->viewport() && !m_texto->toPlainText().isEmpty()) {
        ui::executa(this, [this] { ui_common::MostraTexto(m_texto->toPlainText(), s("publicação"), m_tela); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lavrix::publications
