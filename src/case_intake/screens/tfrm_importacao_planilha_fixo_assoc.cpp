/*
 * Puts one question of the import to the user in a modal dialog and returns the answer as a
 * string. Associa and GeraCodigoPasta each build the dialog on the stack, have a prepara method
 * fill one page and hide the other, block in exec and then read m_resposta. selecionar,
 * naoCadastrado and salvar store an answer and accept; closing the dialog any other way leaves
 * m_resposta empty. abortar also raises the atomic flag shared with the caller, which tells an
 * aborted run from a window that was merely closed.
 */
#include "case_intake/screens/tfrm_importacao_planilha_fixo_assoc.h"

#include "core/session.h"
#include "folders/record/fnumero_pasta.h"
#include "platform/db/sqltext.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::case_intake {

namespace {
// Decodes as UTF-8 because the captions hold accented letters: read as Latin-1, the two bytes of
// "ã" in "Não" would show as two characters.
QString as(const char* t) { return QString::fromUtf8(t); }
} // namespace

// Builds both pages whatever the question is; the prepara methods choose the visible one
// afterwards. The flag is kept as a plain pointer, not owned, so it must outlive the dialog, and
// it may be null.
TFrm_Importacao_Planilha_Fixo_Assoc::TFrm_Importacao_Planilha_Fixo_Assoc(QWidget* parent, std::atomic<bool>* flag)
    : QDialog(parent), m_abortar(flag)
{
    setObjectName(as("TFrm_Importacao_Planilha_Fixo_Assoc"));
    setWindowTitle(as("Associar Registro"));
    resize(640, 480);
    auto* v = new QVBoxLayout(this);
    Pgc_Assoc = new QTabWidget(this);
    Pgc_Assoc->setObjectName(as("Pgc_Assoc"));
    v->addWidget(Pgc_Assoc);

    auto* pagina = new QWidget(Pgc_Assoc);
    pagina->setObjectName(as("Tbs_Associacao"));
    auto* g = new QGridLayout(pagina);
    Lbl_Campo = new QLabel(pagina);
    Lbl_Campo->setObjectName(as("Lbl_Campo"));
    Pnl_Valor = new QLabel(pagina);
    Pnl_Valor->setObjectName(as("Pnl_Valor"));
    // A label does not paint its own background by default; without this the red that
    // preparaAssociacao sets for a mandatory field would not be filled in.
    Pnl_Valor->setAutoFillBackground(true);
    Pnl_Valor->setMargin(6);
    Lbl_Processo = new QLabel(pagina);
    Lbl_Processo->setObjectName(as("Lbl_Processo"));
    g->addWidget(Lbl_Campo, 0, 0, 1, 4);
    g->addWidget(Pnl_Valor, 1, 0, 1, 4);
    g->addWidget(Lbl_Processo, 2, 0, 1, 4);
    Rb_Todos = new QRadioButton(as("Todos"), pagina);
    Rb_Todos->setObjectName(as("Rb_Todos"));
    // Checked before the signals are connected, so filtra does not run while the grid does not
    // exist yet.
    Rb_Todos->setChecked(true);
    Rb_Codigo = new QRadioButton(as("Codigo"), pagina);
    Rb_Codigo->setObjectName(as("Rb_Codigo"));
    Rb_Nome = new QRadioButton(as("Nome"), pagina);
    Rb_Nome->setObjectName(as("Rb_Nome"));
    Edt_Filtro = new QLineEdit(pagina);
    Edt_Filtro->setObjectName(as("Edt_Filtro"));
    g->addWidget(Rb_Todos, 3, 0);
    g->addWidget(Rb_Codigo, 3, 1);
    g->addWidget(Rb_Nome, 3, 2);
    g->addWidget(Edt_Filtro, 3, 3);
    Grd_Registros = new QTableWidget(0, 2, pagina);
    Grd_Registros->setObjectName(as("Grd_Registros"));
    Grd_Registros->setHorizontalHeaderLabels({as("Código"), as("Nome")});
    Grd_Registros->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grd_Registros->setSelectionMode(QAbstractItemView::SingleSelection);
    // The text of column 0 is what selecionar returns, so the cells must stay read-only; editing
    // would also compete with the double click that chooses a row.
    Grd_Registros->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grd_Registros->horizontalHeader()->setStretchLastSection(true);
    g->addWidget(Grd_Registros, 4, 0, 1, 4);
    auto* botoes = new QHBoxLayout;
    Btn_Selecionar = new QPushButton(as("Selecionar"), pagina);
    Btn_Selecionar->setObjectName(as("Btn_Selecionar"));
    Btn_NaoCadastrado = new QPushButton(as("Não Cadastrado"), pagina);
    Btn_NaoCadastrado->setObjectName(as("Btn_NaoCadastrado"));
    Btn_Abortar = new QPushButton(as("Abortar Importação"), pagina);
    Btn_Abortar->setObjectName(as("Btn_Abortar"));
    botoes->addWidget(Btn_Selecionar);
    botoes->addWidget(Btn_NaoCadastrado);
    botoes->addStretch(1);
    botoes->addWidget(Btn_Abortar);
    g->addLayout(botoes, 5, 0, 1, 4);
    // The order of the two addTab calls matters: the prepara methods address this page as index 0
    // and the folder-code page as index 1.
    Pgc_Assoc->addTab(pagina, as("Associação"));

    auto* codigo = new QWidget(Pgc_Assoc);
    codigo->setObjectName(as("Tbs_ShortCode"));
    auto* gc = new QGridLayout(codigo);
    Lbl_Cliente = new QLabel(codigo);
    Lbl_Cliente->setObjectName(as("Lbl_Cliente"));
    gc->addWidget(Lbl_Cliente, 0, 0, 1, 3);
    gc->addWidget(new QLabel(as("Código:"), codigo), 1, 0);
    Edt_Codigo = new QLineEdit(codigo);
    Edt_Codigo->setObjectName(as("Edt_Codigo"));
    gc->addWidget(Edt_Codigo, 1, 1);
    gc->addWidget(new QLabel(as("Número:"), codigo), 2, 0);
    Edt_Numero = new QLineEdit(codigo);
    Edt_Numero->setObjectName(as("Edt_Numero"));
    gc->addWidget(Edt_Numero, 2, 1);
    Btn_Numerar = new QPushButton(as("&Numerar"), codigo);
    Btn_Numerar->setObjectName(as("Btn_Numerar"));
    gc->addWidget(Btn_Numerar, 2, 2);
    Btn_Salvar = new QPushButton(as("Salvar"), codigo);
    Btn_Salvar->setObjectName(as("Btn_Salvar"));
    gc->addWidget(Btn_Salvar, 3, 2);
    gc->setRowStretch(4, 1);
    Pgc_Assoc->addTab(codigo, as("Gerar Short Code"));

    // Moving from one radio button to another toggles both, so filtra runs twice; this does no
    // harm, as it works out the visibility of every row afresh.
    ui::conecta(Rb_Todos, &QRadioButton::toggled, this, [this] { filtra(); });
    ui::conecta(Rb_Codigo, &QRadioButton::toggled, this, [this] { filtra(); });
    ui::conecta(Rb_Nome, &QRadioButton::toggled, this, [this] { filtra(); });
    ui::conecta(Edt_Filtro, &QLineEdit::textChanged, this, [this] { filtra(); });
    ui::conecta(Grd_Registros, &QTableWidget::cellDoubleClicked, this, [this] { selecionar(); });
    ui::conecta(Btn_Selecionar, &QPushButton::clicked, this, [this] { selecionar(); });
    ui::conecta(Btn_NaoCadastrado, &QPushButton::clicked, this, [this] { naoCadastrado(); });
    ui::conecta(Btn_Abortar, &QPushButton::clicked, this, [this] { abortar(); });
    ui::conecta(Btn_Numerar, &QPushButton::clicked, this, [this] { numerar(); });
    ui::conecta(Btn_Salvar, &QPushButton::clicked, this, [this] { salvar(); });
}

void TFrm_Importacao_Planilha_Fixo_Assoc::preparaAssociacao(const PedidoAssociacao& p)
{
    Pgc_Assoc->setTabVisible(1, false);
    Pgc_Assoc->setCurrentIndex(0);
    Lbl_Campo->setText(as("Campo : ") + p.campo);
    Pnl_Valor->setText(p.valor);
    // Starts from the label's current palette and changes it only for a mandatory field, so an
    // optional one keeps the normal colours.
    QPalette pal = Pnl_Valor->palette();
    if (p.obrigatorio) {
        pal.setColor(QPalette::Window, Qt::red);
        pal.setColor(QPalette::WindowText, Qt::white);
    }
    Pnl_Valor->setPalette(pal);
    Lbl_Processo->setText(as("Processo : ") + p.processo);
    // The rows must exist before they are filled, because setItem ignores a row outside the table.
    // The grid takes ownership of the items.
    Grd_Registros->setRowCount(int(p.registros.size()));
    for (int i = 0; i < int(p.registros.size()); ++i) {
        Grd_Registros->setItem(i, 0, new QTableWidgetItem(p.registros[size_t(i)].first));
        Grd_Registros->setItem(i, 1, new QTableWidgetItem(p.registros[size_t(i)].second));
    }
    // Makes the first record the current row, so "Selecionar" works at once without a click in the
    // grid.
    if (!p.registros.empty()) Grd_Registros->selectRow(0);
}

void TFrm_Importacao_Planilha_Fixo_Assoc::preparaCodigoPasta(const QString& cliente)
{
    Pgc_Assoc->setTabVisible(0, false);
    Pgc_Assoc->setCurrentIndex(1);
    Lbl_Cliente->setText(as("Cliente : ") + cliente);
    // The client text is only a starting value for the code; the user can overwrite it before
    // numbering or saving.
    Edt_Codigo->setText(cliente);
}

void TFrm_Importacao_Planilha_Fixo_Assoc::filtra()
{
    // Filter and cells both go through db::fold, so they are compared in the same form. An empty
    // filter shows every row, whichever radio button is checked.
    const QString f = db::fold(Edt_Filtro->text().trimmed());
    for (int i = 0; i < Grd_Registros->rowCount(); ++i) {
        const QString codigo = db::fold(Grd_Registros->item(i, 0)->text());
        const QString nome = db::fold(Grd_Registros->item(i, 1)->text());
        bool mostra = f.isEmpty();
        if (!mostra) {
            if (Rb_Codigo->isChecked()) mostra = codigo.contains(f);
            else if (Rb_Nome->isChecked()) mostra = nome.contains(f);
            else mostra = codigo.contains(f) || nome.contains(f);
        }
        Grd_Registros->setRowHidden(i, !mostra);
    }
}

void TFrm_Importacao_Planilha_Fixo_Assoc::selecionar()
{
    const int r = Grd_Registros->currentRow();
    // Filtering does not move the current row, so it may be one the user no longer sees; such a
    // row is not accepted. With no usable row the dialog just stays open.
    if (r < 0 || Grd_Registros->isRowHidden(r)) return;
    m_resposta = Grd_Registros->item(r, 0)->text();
    accept();
}

void TFrm_Importacao_Planilha_Fixo_Assoc::naoCadastrado()
{
    if (!ui::confirm(as("Deseja realmente colocar registro como \"Não cadastrado\" ?"))) return;
    // A fixed marker takes the place of a code, so the caller must compare the answer with
    // kNaoCadastrado before using it as one. The row selected in the grid plays no part.
    m_resposta = QString::fromLatin1(kNaoCadastrado);
    accept();
}

void TFrm_Importacao_Planilha_Fixo_Assoc::abortar()
{
    if (!ui::confirm(as("Deseja realmente abortar a importação ?"), as("** ATENÇÃO **"), ui::PromptKind::Warning)) return;
    // The flag is raised before the dialog closes, so it is already set when Associa returns its
    // empty answer. It is null when the dialog was opened by GeraCodigoPasta.
    if (m_abortar) m_abortar->store(true);
    m_resposta.clear();
    reject();
}

void TFrm_Importacao_Planilha_Fixo_Assoc::numerar()
{
    QString codigo = Edt_Codigo->text().trimmed();
    QString numero;
    // On success both fields take the values held in codigo and numero after the call; otherwise
    // the number is worked out by the query below.
    if (folders::FNumero_pasta(core::database(), codigo, numero, {}, {}, {}, {})) {
        Edt_Codigo->setText(codigo);
        Edt_Numero->setText(numero);
        return;
    }
    // A code typed by hand: the next number of its folders.
    const QVariant maior = core::database().scalar(
        as("SELECT MAX(CAST(Numero AS INTEGER)) FROM Rirod_Pastas WHERE Codigo = :c AND NumeroValido(Numero) = 1"),
        {{as("c"), codigo}});
    // With 7 and 12 on file this proposes 13. With no matching folder MAX yields null, which
    // converts to 0, so numbering starts at 1.
    Edt_Numero->setText(QString::number(maior.toLongLong() + 1));
}

// Each failed check shows its message and leaves the dialog open with the typed values, so the
// user can correct them.
void TFrm_Importacao_Planilha_Fixo_Assoc::salvar()
{
    const QString codigo = Edt_Codigo->text().trimmed();
    const QString numero = Edt_Numero->text().trimmed();
    if (codigo.isEmpty() || numero.isEmpty()) {
        ui::error(as("Código Inválido !"));
        return;
    }
    const QString chave = codigo + QLatin1Char('-') + numero;
    // The check is made on the joined key, for example "ABC-13" from "ABC" and "13", and also
    // covers a number typed by hand or proposed by numerar some time earlier.
    if (folders::ValidaCodigoComp(core::database(), chave)) {
        ui::error(as("Código já existe no banco de dados !"));
        return;
    }
    m_resposta = chave;
    accept();
}

QString TFrm_Importacao_Planilha_Fixo_Assoc::Associa(QWidget* parent, const PedidoAssociacao& pedido,
                                                     std::atomic<bool>& abortar)
{
    // A registry without records has nothing to choose: no code.
    if (pedido.registros.empty() || abortar.load()) return {};
    TFrm_Importacao_Planilha_Fixo_Assoc d(parent, &abortar);
    d.preparaAssociacao(pedido);
    // The result of exec is not needed, since the stored answer already tells the outcomes apart.
    d.exec();
    return d.resposta();
}

QString TFrm_Importacao_Planilha_Fixo_Assoc::GeraCodigoPasta(QWidget* parent, const QString& cliente)
{
    // No flag is passed, as the abort button sits on the page that preparaCodigoPasta hides.
    TFrm_Importacao_Planilha_Fixo_Assoc d(parent);
    d.preparaCodigoPasta(cliente);
    d.exec();
    return d.resposta();
}

} // namespace lavrix::case_intake
