/*
 * Builds the service-order dialog, fills it from the database and writes it back as one
 * Rirod_Produto_OS row. CarregarOS has to run before the dialog is shown: it empties the controls,
 * sets product, order and mode, and fills the company list that btnGravarClick later reads by
 * position. m_modo decides between insert and update, but an order that is gone turns either step
 * into an insert. After a successful save m_idOS is the id of the stored order, ready for the
 * caller.
 */
#include "folders/tabs/tfrm_cadastro_os_produto.h"

#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "platform/text/texthelpers.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

// The entries of cbxOrigem in their order on screen; CarregarOS matches a stored origin against
// these texts without regard to case.
const char* const kOrigens[] = {"Home", "Pickup", "Carry In"};

// A typed dd/mm/yyyy date; null when empty or not a valid date.
QVariant dataDigitada(const QLineEdit* e)
{
    // The input mask leaves its slashes in an empty field, so the text is "//", which fails to
    // parse and becomes NULL just as 31/02/2024 does. A valid date is stored with midnight as its
    // time.
    const QDate d = QDate::fromString(e->text().trimmed(), s("dd/MM/yyyy"));
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}

// Years up to 1899 show as empty, as NULL does: 30/12/1899 gives a blank field, 01/01/1900 is
// shown. dataDigitada reads that blank back as NULL when the order is saved.
QString dataExibida(const QVariant& v)
{
    const QDate d = v.toDate();
    return !v.isNull() && d.isValid() && d.year() > 1899 ? d.toString(s("dd/MM/yyyy")) : QString();
}

} // namespace

// Lays out the controls and connects the buttons; no order is read until CarregarOS. linha is the
// grid row being filled and the helper lambdas hold it by reference, so it may move on only after
// the last widget of a row is placed.
TFrm_Cadastro_OS_Produto::TFrm_Cadastro_OS_Produto(db::Database db, QWidget* parent)
    : QDialog(parent), m_db(std::move(db))
{
    setObjectName(s("Frm_Cadastro_OS_Produto"));
    setWindowTitle(s("Cadastro de O.S"));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    int linha = 0;
    const auto rotulo = [&](const char* t) { g->addWidget(new QLabel(s(t), this), linha, 0); };
    const auto edit = [&](const char* nome) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        return e;
    };
    // Puts a list and its clear button across columns 1 to 3 of the current row. Index -1 means
    // nothing chosen, a state the user cannot get back to from the list itself.
    const auto comLimpa = [&](QComboBox* c, const char* nome) {
        auto* b = new QPushButton(s("X"), this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setFixedWidth(24);
        b->setToolTip(s("Limpar"));
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(c, 1);
        h->addWidget(b);
        g->addLayout(h, linha, 1, 1, 3);
        ui::conecta(b, &QPushButton::clicked, this, [c] { c->setCurrentIndex(-1); });
    };

    rotulo("Pasta:");
    lblPasta = new QLabel(this);
    lblPasta->setObjectName(s("lblPasta"));
    g->addWidget(lblPasta, linha, 1);
    g->addWidget(new QLabel(s("Produto:"), this), linha, 2);
    lblProduto = new QLabel(this);
    lblProduto->setObjectName(s("lblProduto"));
    g->addWidget(lblProduto, linha++, 3);
    rotulo("Assistência Técnica:");
    cbxAssistencia = new QComboBox(this);
    cbxAssistencia->setObjectName(s("cbxAssistencia"));
    comLimpa(cbxAssistencia, "btnLimpaAssistencia");
    ++linha;
    rotulo("Nº OS:");
    edtNumOS = edit("edtNumOS");
    edtNumOS->setMaxLength(50);
    g->addWidget(edtNumOS, linha, 1);
    g->addWidget(new QLabel(s("Origem:"), this), linha, 2);
    cbxOrigem = new QComboBox(this);
    cbxOrigem->setObjectName(s("cbxOrigem"));
    for (const char* o : kOrigens) cbxOrigem->addItem(s(o));
    // The origin shares its row with the order number, so its clear button is built by hand for
    // column 3; comLimpa would spread over columns 1 to 3.
    auto* bOrigem = new QPushButton(s("X"), this);
    bOrigem->setObjectName(s("btnLimpaOrigem"));
    bOrigem->setFixedWidth(24);
    bOrigem->setToolTip(s("Limpar"));
    auto* hOrigem = new QHBoxLayout;
    hOrigem->setSpacing(2);
    hOrigem->addWidget(cbxOrigem, 1);
    hOrigem->addWidget(bOrigem);
    g->addLayout(hOrigem, linha++, 3);
    ui::conecta(bOrigem, &QPushButton::clicked, this, [this] { cbxOrigem->setCurrentIndex(-1); });
    rotulo("Data Abertura:");
    edtDataAbertura = edit("edtDataAbertura");
    edtDataAbertura->setInputMask(s("99/99/9999;_"));
    g->addWidget(edtDataAbertura, linha, 1);
    g->addWidget(new QLabel(s("Data Fechamento:"), this), linha, 2);
    edtDataFechamento = edit("edtDataFechamento");
    edtDataFechamento->setInputMask(s("99/99/9999;_"));
    g->addWidget(edtDataFechamento, linha++, 3);
    // Indexes 0 to 2 give the names edtStatus1 to edtStatus3; CarregarOS uses the same i + 1 for
    // the columns status1 to status3.
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(s("Status %1:").arg(i + 1), this), linha, 0);
        edtStatus[i] = edit(QStringLiteral("edtStatus%1").arg(i + 1).toLatin1().constData());
        edtStatus[i]->setMaxLength(100);
        g->addWidget(edtStatus[i], linha++, 1, 1, 3);
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    v->addLayout(g);

    auto* botoes = new QHBoxLayout;
    btnGedOS = new QPushButton(s("GED da OS"), this);
    btnGedOS->setObjectName(s("btnGedOS"));
    // Stays off until CarregarOS has to do with a stored order, because the document store is
    // opened by the order's id.
    btnGedOS->setEnabled(false);
    botoes->addWidget(btnGedOS);
    botoes->addStretch(1);
    auto* gravar = new QPushButton(s("Gravar"), this);
    gravar->setObjectName(s("btnGravar"));
    auto* fechar = new QPushButton(s("Fechar"), this);
    fechar->setObjectName(s("btnFechar"));
    botoes->addWidget(gravar);
    botoes->addWidget(fechar);
    v->addLayout(botoes);
    ui::conecta(gravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(btnGedOS, &QPushButton::clicked, this, [this] { btnGedOSClick(); });
    ui::conecta(fechar, &QPushButton::clicked, this, [this] { reject(); });
    resize(620, sizeHint().height());
    ui_common::AplicaRegrasTela(this);
}

// Removes what an earlier order left, so the dialog can be loaded again. The company combo and
// m_assistencias are emptied together because they are matched by position; cbxOrigem keeps its
// fixed entries and loses only its selection.
void TFrm_Cadastro_OS_Produto::limpa()
{
    cbxAssistencia->clear();
    m_assistencias.clear();
    cbxOrigem->setCurrentIndex(-1);
    for (QLineEdit* e : {edtNumOS, edtDataAbertura, edtDataFechamento, edtStatus[0], edtStatus[1], edtStatus[2]})
        e->clear();
    lblPasta->clear();
    lblProduto->clear();
    btnGedOS->setEnabled(false);
}

// The order of the steps counts: the controls are emptied first, and the company list is filled
// before the order is read, since the order's company is selected by its place in that list. In a
// mode other than "U" the work ends after the folder and product labels.
void TFrm_Cadastro_OS_Produto::CarregarOS(int idPastaProduto, int idOS, const QString& modo)
{
    limpa();
    m_idPastaProduto = idPastaProduto;
    m_idOS = idOS;
    m_modo = modo;
    // The bound description carries no wildcard, so LIKE asks for the whole text, compared after
    // fold on both sides. IN lets several types share that description.
    db::Query a = m_db.select(s("SELECT O.I_Cod, O.Descricao FROM Rirod_Outra_Parte O WHERE O.TipoOutraParte IN "
                                "(SELECT T.Tipo FROM Rirod_Tipo_OutraParte T WHERE fold(T.Descricao) LIKE "
                                "fold(:tipo)) ORDER BY O.Descricao"),
                              {{s("tipo"), s("Assistencia Tecnica")}});
    while (a.next()) {
        // Filled in step with the combo, so position n of this list is the id of the company shown
        // at position n.
        m_assistencias << a.value(0).toInt();
        cbxAssistencia->addItem(a.value(1).toString(), a.value(0));
    }
    // A combo selects its first entry when it is filled from empty, so that choice is taken back
    // here.
    cbxAssistencia->setCurrentIndex(-1);
    db::Query p = m_db.select(s("SELECT P.Codigo_Comp, R.descricao FROM Rirod_Pasta_Produto PP "
                                "JOIN Rirod_Pastas P ON P.id_pasta = PP.id_pasta "
                                "LEFT JOIN rirod_produto R ON R.id_produto = PP.id_produto "
                                "WHERE PP.id_pasta_produto = :id"),
                              {{s("id"), idPastaProduto}});
    if (p.next()) {
        m_pasta = p.value(0).toString();
        lblPasta->setText(m_pasta);
        lblProduto->setText(p.value(1).toString());
    }
    if (m_modo != QLatin1String("U")) return;
    btnGedOS->setEnabled(true);
    db::Query o = m_db.select(s("SELECT * FROM Rirod_Produto_OS WHERE id_produto_os = :id"), {{s("id"), idOS}});
    if (!o.next()) {
        // Deleted meanwhile: the order is stored again as a new one.
        m_modo = QStringLiteral("I");
        m_idOS = 0;
        btnGedOS->setEnabled(false);
        return;
    }
    // indexOf gives -1 for an id outside the list, which leaves the combo blank. With the ids 7
    // and 12 loaded, a stored 12 selects position 1, and a stored 0, which btnGravarClick writes
    // when no company is chosen, selects nothing.
    cbxAssistencia->setCurrentIndex(m_assistencias.indexOf(o.value(s("id_assistencia")).toInt()));
    const QString origem = o.text(s("origem")).toLower();
    cbxOrigem->setCurrentIndex(-1);
    for (int i = 0; i < cbxOrigem->count(); ++i)
        if (cbxOrigem->itemText(i).toLower() == origem) cbxOrigem->setCurrentIndex(i);
    edtNumOS->setText(o.text(s("num_os")));
    edtDataAbertura->setText(dataExibida(o.value(s("data_abertura"))));
    edtDataFechamento->setText(dataExibida(o.value(s("data_fechamento"))));
    for (int i = 0; i < 3; ++i) edtStatus[i]->setText(o.text(QStringLiteral("status%1").arg(i + 1)));
}

// Update and insert share one set of parameters taken from the controls. A database error is shown
// and the dialog stays open with the typed values; it closes with accept() only after the write
// went through.
void TFrm_Cadastro_OS_Produto::btnGravarClick()
{
    bool inserindo = m_modo != QLatin1String("U");
    const int assistencia = cbxAssistencia->currentIndex();
    db::Params p{{s("produto"), m_idPastaProduto},
                 {s("assistencia"), assistencia >= 0 ? m_assistencias.value(assistencia) : 0},
                 {s("num"), edtNumOS->text()},
                 {s("abertura"), dataDigitada(edtDataAbertura)},
                 {s("fechamento"), dataDigitada(edtDataFechamento)},
                 {s("origem"), cbxOrigem->currentIndex() >= 0 ? cbxOrigem->currentText() : QString()},
                 {s("s1"), edtStatus[0]->text()},
                 {s("s2"), edtStatus[1]->text()},
                 {s("s3"), edtStatus[2]->text()}};
    const QString insere = s("INSERT INTO Rirod_Produto_OS (id_pasta_produto, id_assistencia, num_os, data_abertura, "
                             "data_fechamento, origem, status1, status2, status3) VALUES (:produto, :assistencia, "
                             ":num, :abertura, :fechamento, :origem, :s1, :s2, :s3) RETURNING id_produto_os");
    try {
        int alteradas = 0;
        if (!inserindo) {
            // The id goes into a copy, because p may still be needed for the insert, whose
            // statement has no :id.
            db::Params u = p;
            u.insert(s("id"), m_idOS);
            alteradas = m_db.exec(s("UPDATE Rirod_Produto_OS SET id_pasta_produto = :produto, id_assistencia = "
                                    ":assistencia, num_os = :num, data_abertura = :abertura, data_fechamento = "
                                    ":fechamento, origem = :origem, status1 = :s1, status2 = :s2, status3 = :s3 "
                                    "WHERE id_produto_os = :id"),
                                  u);
        }
        // An order deleted since it was read is stored again, not lost.
        if (alteradas == 0) {
            // RETURNING hands back the new key, which idOS() then gives to the caller. inserindo
            // is set so that the message says "incluido" even when the save began as an update.
            m_idOS = m_db.scalar(insere, p).toInt();
            inserindo = true;
        }
    } catch (const db::DbError& e) {
        ui::error(s(" Erro ao gravar o registro : ") + QString::fromUtf8(e.what()));
        return;
    }
    ui::information(s(" Registro ") + (inserindo ? s("incluido") : s("alterado")) + s(" com sucesso !"));
    accept();
}

void TFrm_Cadastro_OS_Produto::btnGedOSClick()
{
    // An order not stored yet has no id to open documents by.
    if (m_idOS <= 0) return;
    if (!ui_common::AbreGED(s("OrdemServico"), m_pasta, 0, m_idOS)) ui_common::tellNotAvailable();
}

} // namespace lavrix::folders
