/*
 * Takes one target table from spreadsheet to database: a template is exported, the filled file is
 * imported into a temporary table, its values are reviewed and mapped, and the result is migrated.
 * Inicia() must come first, as it sets m_destino and the exclusion list that the other steps use.
 * revisa() is the centre of the review: import, mapping and deletion of a mapping all end in it,
 * and it decides whether m_migra is enabled. The data functions report through a LogMigracao,
 * which escreveLog() moves into the memo.
 */
#include "integrations/screens/tform_migdebites.h"

#include "core/clock.h"
#include "core/session.h"
#include "integrations/data/migracaodados.h"
#include "integrations/screens/tform_incluiexclusao.h"
#include "integrations/screens/tmig_formmapa.h"
#include "platform/db/catalog.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::integrations {

namespace {

QString mgU8(const char* t) { return QString::fromUtf8(t); }
// The window that atual() answers: the one constructed last, or null when that one is gone.
TForm_migDebites* g_migDebites = nullptr;

QPushButton* mgBotao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// Bold heading of a step; the font is copied from the label, so its family and size stay those of
// the style.
QLabel* mgEtapa(QWidget* pai, const char* texto)
{
    auto* l = new QLabel(mgU8(texto), pai);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

TForm_migDebites* TForm_migDebites::atual() { return g_migDebites; }

// The tabs are addressed by number in several methods, so their order matters: 0 is the migration,
// 1 the exclusions and 2 the review. Tab 2 stays disabled until an import succeeds. Closing the
// window deletes it.
TForm_migDebites::TForm_migDebites(QWidget* parent) : QWidget(parent)
{
    g_migDebites = this;
    setObjectName(QStringLiteral("TForm_migDebites"));
    setWindowTitle(mgU8("Migração de dados para Layout 4.0"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("pgcMigracao"));
    m_abas->addTab(criaAbaMigracao(), mgU8("Migração"));
    m_abas->addTab(criaAbaExclusoes(), mgU8("Configuração de Exclusão de Campos"));
    m_abaSaneamento = criaAbaSaneamento();
    m_abas->addTab(m_abaSaneamento, mgU8("Saneamento / Importação"));
    m_abas->setTabEnabled(2, false);
    raiz->addWidget(m_abas);
    resize(900, 560);
}

TForm_migDebites::~TForm_migDebites()
{
    // A newer window may have taken the pointer over, and it must not be cleared by the older
    // one's destruction.
    if (g_migDebites == this) g_migDebites = nullptr;
}

QWidget* TForm_migDebites::criaAbaMigracao()
{
    auto* aba = new QWidget(this);
    auto* g = new QGridLayout(aba);
    g->addWidget(mgEtapa(aba, "Etapa 1 - Definir campos da planilha"), 0, 0, 1, 2);
    m_alvo = new QCheckBox(aba);
    m_alvo->setObjectName(QStringLiteral("chkCKAimportar"));
    m_alvo->setChecked(true);
    // customContextMenuRequested is emitted only under this policy; it lets a right click on the
    // target open the same column choice as the button "Campos".
    m_alvo->setContextMenuPolicy(Qt::CustomContextMenu);
    g->addWidget(m_alvo, 1, 0);
    auto* campos = mgBotao(aba, "BitBtn4", QStringLiteral("Campos"));
    g->addWidget(campos, 1, 1);
    g->addWidget(mgEtapa(aba, "Etapa 2 - Exportar planilhas para preenchimento "), 2, 0, 1, 2);
    auto* exporta = mgBotao(aba, "Btexporta", QStringLiteral("Exportar planilhas"));
    g->addWidget(exporta, 3, 0);
    g->addWidget(mgEtapa(aba, "Etapa 3 - Importar planilhas para Saneamento"), 4, 0, 1, 2);
    auto* importa = mgBotao(aba, "Btimporta", QStringLiteral("Importar planilhas"));
    g->addWidget(importa, 5, 0);
    auto* sair = mgBotao(aba, "btsair", QStringLiteral("Sair"));
    g->addWidget(sair, 5, 1);
    m_memo = new QPlainTextEdit(aba);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setReadOnly(true);
    g->addWidget(m_memo, 6, 0, 1, 2);
    g->setRowStretch(6, 1);
    g->setColumnStretch(0, 1);
    ui::conecta(campos, &QPushButton::clicked, this, [this] { Campos(); });
    ui::conecta(m_alvo, &QCheckBox::customContextMenuRequested, this, [this] { Campos(); });
    ui::conecta(exporta, &QPushButton::clicked, this, [this] { Btexporta(); });
    ui::conecta(importa, &QPushButton::clicked, this, [this] { Btimporta(); });
    ui::conecta(sair, &QPushButton::clicked, this, [this] { close(); });
    return aba;
}

QWidget* TForm_migDebites::criaAbaExclusoes()
{
    auto* aba = new QWidget(this);
    auto* v = new QVBoxLayout(aba);
    auto* rotulo = new QLabel(mgU8("Lista de campos que não serão  gerados na planilha e não serão migrados. No formato "
                                   "TABELA.COMECAMPO  em letras maiusculas. "),
                              aba);
    rotulo->setWordWrap(true);
    v->addWidget(rotulo);
    m_listaExclusoes = new QListWidget(aba);
    m_listaExclusoes->setObjectName(QStringLiteral("Exclusoes"));
    m_listaExclusoes->setSelectionMode(QAbstractItemView::ExtendedSelection);
    v->addWidget(m_listaExclusoes, 1);
    auto* h = new QHBoxLayout;
    auto* apaga = mgBotao(aba, "btnApaga", QStringLiteral("Apaga"));
    auto* limpa = mgBotao(aba, "btnLimpaTudo", QStringLiteral("Limpa Tudo"));
    h->addWidget(apaga);
    h->addWidget(limpa);
    h->addStretch();
    v->addLayout(h);
    // The selection is removed from m_exclusoes by text, and gravaExclusoes() then refills the
    // widget from it. The widget must not be changed inside the loop, which walks over its items.
    ui::conecta(apaga, &QPushButton::clicked, this, [this] {
        for (QListWidgetItem* i : m_listaExclusoes->selectedItems()) m_exclusoes.removeAll(i->text());
        gravaExclusoes();
    });
    ui::conecta(limpa, &QPushButton::clicked, this, [this] {
        m_exclusoes.clear();
        gravaExclusoes();
    });
    return aba;
}

QWidget* TForm_migDebites::criaAbaSaneamento()
{
    auto* aba = new QWidget(this);
    auto* v = new QVBoxLayout(aba);
    auto* h = new QHBoxLayout;
    auto* temporaria = mgBotao(aba, "btnTemporaria", mgU8("Abre Tabela Temporária"));
    m_migra = mgBotao(aba, "btnMIgra", mgU8("Etapa Final -  Migra os dados da tabela temporaria"));
    // Enabled by revisa() alone, once there are rows and no unknown value among them.
    m_migra->setEnabled(false);
    h->addWidget(temporaria);
    h->addWidget(m_migra);
    h->addStretch();
    v->addLayout(h);
    m_paginas = new QTabWidget(aba);
    m_paginas->setObjectName(QStringLiteral("pgcSaneamento"));
    m_revisao = new QTableWidget(aba);
    m_revisao->setObjectName(QStringLiteral("dbgrd1"));
    m_revisao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_paginas->addTab(m_revisao, QStringLiteral("Tabela Temporaria a ser importada"));
    auto* pagMapa = new QWidget(aba);
    auto* vm = new QVBoxLayout(pagMapa);
    // Column 0 must remain the ID, because btnApagar() reads it back from there to know what to
    // delete.
    m_mapeamentos = new QTableWidget(0, 4, pagMapa);
    m_mapeamentos->setObjectName(QStringLiteral("dbgrd2"));
    m_mapeamentos->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Campo a ser trocado"),
                                              QStringLiteral("Valor do campo na tabela do excel a ser trocado"),
                                              QStringLiteral("Valor do campo no Lavrix")});
    m_mapeamentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_mapeamentos->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_mapeamentos->horizontalHeader()->setStretchLastSection(true);
    vm->addWidget(m_mapeamentos, 1);
    auto* apagar = mgBotao(pagMapa, "btnApagar", QStringLiteral("Apaga mapeamento selecionado"));
    vm->addWidget(apagar, 0, Qt::AlignLeft);
    m_paginas->addTab(pagMapa, QStringLiteral("Mapeamentos de campos desta tabela"));
    v->addWidget(m_paginas, 1);
    ui::conecta(temporaria, &QPushButton::clicked, this, [this] { btnTemporaria(); });
    ui::conecta(m_migra, &QPushButton::clicked, this, [this] { btnMIgra(); });
    ui::conecta(apagar, &QPushButton::clicked, this, [this] { btnApagar(); });
    // The row is ignored: a mapping is made for a column, whichever of its cells was clicked.
    ui::conecta(m_revisao, &QTableWidget::cellDoubleClicked, this, [this](int, int coluna) { mapeiaColuna(coluna); });
    return aba;
}

// The exclusion file depends on the user and the table, so m_destino is set before its name is
// formed and read. The database version goes to the memo as the first entry.
void TForm_migDebites::Inicia(int alvo)
{
    m_destino = destinoMigracao(alvo);
    m_alvo->setText(m_destino.legenda);
    m_alvo->setToolTip(m_destino.tabela);
    m_arquivoExclusoes = arquivoExclusoesMigracao(core::session().userCode, m_destino.tabela);
    m_exclusoes = leExclusoesMigracao(m_arquivoExclusoes);
    mostraExclusoes();
    m_versao = versaoBancoMigracao(core::database());
    LogMigracao log;
    log.info(mgU8("Versão do banco de dados: ") + m_versao);
    escreveLog(log);
}

// retira() takes the lines out of the log. One moment is read before the loop, so all lines of a
// call carry the same time, and one log line may become several lines of the memo.
void TForm_migDebites::escreveLog(LogMigracao& log)
{
    const QDateTime agora = core::systemClock().now();
    for (const LogMigracao::Linha& l : log.retira())
        for (const QString& t : LogMigracao::formata(l, agora)) m_memo->appendPlainText(t);
}

void TForm_migDebites::mostraExclusoes()
{
    m_listaExclusoes->clear();
    m_listaExclusoes->addItems(m_exclusoes);
}

// Shows the list first and then writes it. When writing fails, the changed list stays in use in
// this window and the error goes to the memo.
void TForm_migDebites::gravaExclusoes()
{
    mostraExclusoes();
    if (!gravaExclusoesMigracao(m_arquivoExclusoes, m_exclusoes)) {
        LogMigracao log;
        log.erro(mgU8("Não foi possivel salvar as configurações para o Arquivo ") + m_arquivoExclusoes);
        escreveLog(log);
    }
}

void TForm_migDebites::Btexporta()
{
    if (!ui::confirm(mgU8(" Gerar as planilhas de todas as tabelas marcadas ?"))) return;
    const QString pasta = ui::prompts().chooseFolder(QStringLiteral("Selecione a pasta"), QDir::homePath());
    if (pasta.isEmpty()) return;
    // With the target unchecked the export ends here, without touching the chosen folder.
    if (!m_alvo->isChecked()) return;
    LogMigracao log;
    geraModeloMigracao(core::database(), m_destino, m_exclusoes, pasta, log);
    escreveLog(log);
}

// The log is written whether or not the import succeeded, so the reason for a failure reaches the
// memo. It asks nothing of the user, which lets btnApagar() repeat an import.
bool TForm_migDebites::importa(const QString& arquivo)
{
    LogMigracao log;
    const bool ok = importaPlanilhaMigracao(core::database(), m_destino, core::session().userCode, m_exclusoes, arquivo,
                                            core::systemClock().now(), log);
    escreveLog(log);
    return ok;
}

void TForm_migDebites::Btimporta()
{
    // clear() empties the cells but keeps the number of rows, so that is set to 0 separately;
    // mapeiaColuna() then ignores double clicks until the next review.
    m_revisao->clear();
    m_revisao->setRowCount(0);
    if (!ui::confirm(mgU8(" Importar as planilhas de todas as tabelas marcadas?"))) return;
    const QString arquivo = ui::prompts().openFile(mgU8("Abrir"), QDir::homePath(), QStringLiteral("All files (*.xlsx)"));
    if (arquivo.isEmpty()) return;
    // Kept for btnApagar(), which imports the same file again.
    m_ultimoArquivo = arquivo;
    if (!m_alvo->isChecked() || !importa(arquivo)) return;
    m_abas->setTabEnabled(2, true);
    m_abas->setCurrentIndex(2);
    revisa();
}

void TForm_migDebites::btnTemporaria() { revisa(); }

// The four texts follow the order of the table's headings. setItem() passes the item to the table,
// which deletes the one it replaces.
void TForm_migDebites::preencheMapeamentos()
{
    const QList<MapeamentoMigracao> lista =
        mapeamentosMigracao(core::database(), m_destino.tabela, core::session().userCode);
    m_mapeamentos->setRowCount(lista.size());
    for (int i = 0; i < lista.size(); ++i) {
        const MapeamentoMigracao& m = lista[i];
        const QStringList c{QString::number(m.id), m.campo, m.valorExcel, m.valorLavrix};
        for (int k = 0; k < c.size(); ++k) m_mapeamentos->setItem(i, k, new QTableWidgetItem(c[k]));
    }
}

// Applies the user's mappings to the temporary table, shows its rows with the doubtful cells in
// red and sets the state of m_migra. It can be called any number of times, and has to be after
// each change to the mappings or to the temporary table.
void TForm_migDebites::revisa()
{
    db::Database& db = core::database();
    const QString temp = nomeTabelaTemporariaMigracao(core::session().userCode, m_destino.tabela);
    preencheMapeamentos();
    m_paginas->setCurrentIndex(0);
    // Must come before the reading, so that values already mapped are no longer reported as
    // unknown.
    aplicaMapeamentosMigracao(db, temp, mapeamentosMigracao(db, m_destino.tabela, core::session().userCode));
    const RevisaoMigracao r = leRevisaoMigracao(db, m_destino, temp);
    m_revisao->clear();
    // clear() has removed the headings too, so they are set again once the columns exist;
    // mapeiaColuna() takes the column's name from them.
    m_revisao->setColumnCount(r.colunas.size());
    m_revisao->setHorizontalHeaderLabels(r.colunas);
    m_revisao->setRowCount(r.linhas.size());
    // One flag for each column of the review, found by name without regard to case, since the
    // model and the temporary table may write it differently: "Codigo" and "CODIGO" count as the
    // same column.
    QList<bool> obrigatoria(r.colunas.size(), false);
    const QList<CampoModeloMigracao> modelo = camposModeloMigracao(m_destino, db::tableColumns(db, m_destino.tabela), m_exclusoes);
    for (int c = 0; c < r.colunas.size(); ++c)
        for (const CampoModeloMigracao& m : modelo)
            if (m.obrigatorio && m.nome.compare(r.colunas[c], Qt::CaseInsensitive) == 0) obrigatoria[c] = true;
    for (int l = 0; l < r.linhas.size(); ++l)
        for (int c = 0; c < r.colunas.size(); ++c) {
            const QVariant& v = r.linhas[l][c];
            // Dates show the day only, without the time.
            auto* item = new QTableWidgetItem(v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"))
                                                                                  : v.toString());
            const bool vazia = v.toString().trimmed().isEmpty();
            // Red marks an unknown value, or a blank cell in a required or looked-up column. A
            // text of spaces counts as blank, while a blank in any other column stays plain.
            if (r.desconhecido[l][c] || (vazia && (obrigatoria[c] || r.colunasBusca.contains(c))))
                item->setBackground(QColor(Qt::red));
            m_revisao->setItem(l, c, item);
        }
    // The decision rests on r.temDesconhecido and not on the red cells, which are for display.
    // Without unknown values, m_migra still needs at least one row.
    if (r.temDesconhecido) {
        m_migra->setEnabled(false);
        LogMigracao log;
        log.info(mgU8("Foram encontrados registros na planilha sem correspondente no Lavrix. #Sanear os registros."));
        escreveLog(log);
        m_abas->setCurrentIndex(2);
        ui::information(mgU8("Foram encontrados registros na planilha sem correspondente no Lavrix.") + QStringLiteral("\n\n")
                        + QStringLiteral("Favor efetuar o saneamento!"));
    } else {
        m_migra->setEnabled(!r.linhas.isEmpty());
        if (!r.linhas.isEmpty()) m_abas->setCurrentIndex(2);
    }
}

// Opens the mapping dialog for a column that the target checks against existing data. An empty
// result of checagensDe() means there is nothing to map, so the double click has no effect.
void TForm_migDebites::mapeiaColuna(int coluna)
{
    // The column is tested before horizontalHeaderItem(), whose result is used without a null
    // check.
    if (m_revisao->rowCount() == 0 || coluna < 0 || coluna >= m_revisao->columnCount()) return;
    const QString nome = m_revisao->horizontalHeaderItem(coluna)->text();
    const QList<ChecagemMigracao> linhas = m_destino.checagensDe(nome, 1);
    if (linhas.isEmpty()) return;
    const QString temp = nomeTabelaTemporariaMigracao(core::session().userCode, m_destino.tabela);
    // When a column has several checks, the last one supplies the candidates.
    const QStringList candidatos = candidatosMapeamentoMigracao(core::database(), temp, linhas.last());
    TMIG_Formmapa dialogo(this);
    dialogo.inicia(1, m_destino.tabela, nome, candidatos);
    // Runs modally, and the review follows whatever the answer was, so new mappings take effect at
    // once.
    dialogo.exec();
    revisa();
}

// Migrates the temporary table. On failure the log is shown and the review stays as it is, so the
// user can correct the data and start again.
void TForm_migDebites::btnMIgra()
{
    if (!ui::confirm(mgU8(" Importar as tabelas temporárias para o Lavrix?"))) return;
    if (!m_alvo->isChecked()) return;
    LogMigracao log;
    const bool ok = migraDadosMigracao(core::database(), m_destino, core::session().userCode, core::systemClock().now(), log);
    escreveLog(log);
    if (!ok) return;
    // Comes before the tab changes because it may itself switch to tab 2; afterwards that tab is
    // closed until the next import and the first one is shown.
    revisa();
    m_abas->setTabEnabled(2, false);
    m_abas->setCurrentIndex(0);
    ui::information(mgU8("Migração finalizada com sucesso."));
}

// Deletes the selected mapping and builds the review again. No selected row, a missing item or an
// ID that doesn't read as a positive number ends it without a change.
void TForm_migDebites::btnApagar()
{
    const int l = m_mapeamentos->currentRow();
    if (l < 0 || !m_mapeamentos->item(l, 0)) return;
    const int id = m_mapeamentos->item(l, 0)->text().toInt();
    if (id <= 0) return;
    apagaMapeamentoMigracao(core::database(), id);
    preencheMapeamentos();
    // revisa() has applied the deleted mapping to the temporary table, so the file is imported
    // again and the review that follows works with the remaining mappings. Without a file chosen
    // in this window, that import is skipped.
    if (!m_ultimoArquivo.isEmpty()) importa(m_ultimoArquivo);
    m_abas->setTabEnabled(2, true);
    m_abas->setCurrentIndex(2);
    revisa();
}

// Does nothing before Inicia() has set the target. The dialog isn't modal and deletes itself on
// closing.
void TForm_migDebites::Campos()
{
    if (m_destino.tabela.isEmpty()) return;
    const QStringList oferecidos =
        camposExcluiveisMigracao(m_destino, db::tableColumns(core::database(), m_destino.tabela), m_exclusoes);
    auto* dialogo = new TForm_incluiexclusao(this);
    dialogo->setWindowFlag(Qt::Window);
    // The callback captures this; the dialog is a child of the window and is destroyed with it, so
    // it can't call a window that is gone. Entries already present are passed over, and the file
    // is written only when something was added. The answer is the full list, from which the dialog
    // refills itself.
    dialogo->inicia(oferecidos, m_exclusoes, [this](const QStringList& novos) {
        bool mudou = false;
        for (const QString& n : novos)
            if (!m_exclusoes.contains(n)) {
                m_exclusoes << n;
                mudou = true;
            }
        if (mudou) gravaExclusoes();
        return m_exclusoes;
    });
    dialogo->show();
}

} // namespace lavrix::integrations
