/*
 * Exercises what a screen does with its loaded rules and with its mandatory fields. The rule tests
 * store rows in the database, load them into shared state, build a form and apply them, then look
 * at visibility, enabling, tags and captions. That order counts, because applying works on what
 * was loaded before. The mandatory field tests rely on the background colour of the controls,
 * which is both the mark that a field must be filled and the thing the highlighting changes. The
 * last test needs no database and inspects the painted pixels of a combo box.
 */
#include "support/screentest.h"

#include "core/programflags.h"
#include "core/routines/installation.h"
#include "core/routines/legendas.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/regrasseguranca.h"
#include "ui_common/camposobrigatorios.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace lavrix;
using namespace lavrix::ui_common;
using db::ColumnType;

namespace {

// A second copy of the folder screen, as far as the rules see it.
class FormPastasRegras : public QWidget {
public:
    FormPastasRegras()
    {
        // The rules below are stored for "Form_Pastas", so the lookup has to drop the copy suffix
        // "_1" to find them.
        setObjectName(QStringLiteral("Form_Pastas_1"));
        setWindowTitle(QStringLiteral("Pastas"));
        auto* l = new QVBoxLayout(this);
        dados = new db::RecordSet(this);
        dados->addField(QStringLiteral("Nome"), ColumnType::Text, 50);
        dados->addField(QStringLiteral("Valor"), ColumnType::Text, 20);
        dados->addField(QStringLiteral("Obs"), ColumnType::Text, 20);
        dados->addField(QStringLiteral("DataMov"), ColumnType::Date);
        dados->open();
        // The new record gives the bound edits something to show and to write to.
        dados->append();
        paginas = new QTabWidget(this);
        paginas->setObjectName(QStringLiteral("PageControl1"));
        for (const char* n : {"TabSheet1", "TabSheet2"}) {
            auto* aba = new QWidget;
            aba->setObjectName(QLatin1String(n));
            paginas->addTab(aba, QLatin1String(n));
        }
        l->addWidget(paginas);
        // Builds one bound edit. The starting tag matters, since the mark left by a read-only rule
        // depends on it.
        const auto edit = [&](const char* nome, const char* campo, int tag) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QLatin1String(nome));
            e->setProperty("tag", tag);
            db::bindEdit(e, dados, QLatin1String(campo));
            l->addWidget(e);
            return e;
        };
        edit("DBEdit1", "Nome", 0);
        edit("DBEdit2", "Valor", 545);
        edit("DBEdit3", "Obs", 720);
        edit("DBEdit13", "DataMov", 0);
        edit("Edit9", "Obs", 0);
        auto* dtp = new QDateEdit(this);
        // No rule names this date picker and it is bound to no field. Its name ties it to the
        // DataMov field of DBEdit13, and the first test expects the two to be hidden together.
        dtp->setObjectName(QStringLiteral("Dtp_Data_Mov"));
        l->addWidget(dtp);
        auto* label = new QLabel(QStringLiteral("Cliente"), this);
        label->setObjectName(QStringLiteral("Label1"));
        l->addWidget(label);
        grade = new Grid(this);
        grade->setObjectName(QStringLiteral("cxGrid1"));
        l->addWidget(grade);
    }
    db::RecordSet* dados;
    QTabWidget* paginas;
    Grid* grade;
};

class RegrasTelaTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        test::ScreenTest::SetUp();
        core::session().userCode = QStringLiteral("ANA");
        // The answer is read from the member at each call, so a test may change it after SetUp.
        // The lambda points to the fixture and must be removed in TearDown.
        setAccessCheck([this](const QString&, bool) { return administrador; });
    }
    void TearDown() override
    {
        // The edit mode, the loaded rules, the captions and the settings file name outlive a
        // single test. Each is reset here, while the base fixture is still up, so that the next
        // test does not inherit them.
        core::ModoEdicaoPermissoes = false;
        setAccessCheck({});
        core::datamGer().QryComponentes().close();
        descartaRegrasSeguranca();
        core::entradasLegenda().clear();
        core::InstallationSettings::setFileName({});
        core::session().clear();
        test::ScreenTest::TearDown();
    }

    // A "Todos" rule on a control of a form.
    void regra(const char* form, const char* componente, bool visivel, bool editavel, int idForm = 0)
    {
        // A rule takes two rows: the control, whose generated key comes back at once, and the
        // access row pointing to it. Type 99 with empty content reaches every user.
        const int id = db().scalar(QStringLiteral("INSERT INTO Rirod_secComponente (Sec_Form, Sec_componente, IDForm) "
                                                  "VALUES (:f, :c, :i) RETURNING Sec_id"),
                                   {{QStringLiteral("f"), QString::fromUtf8(form)},
                                    {QStringLiteral("c"), QString::fromUtf8(componente)},
                                    {QStringLiteral("i"), idForm}})
                             .toInt();
        db().exec(QStringLiteral("INSERT INTO Rirod_secAcesso (Seca_Sec_id, Seca_tipo, Seca_conteudo, Seca_Visible, Seca_edit, "
                                 "Seca_obrigatorio) VALUES (:s, 99, '', :v, :e, 0)"),
                  {{QStringLiteral("s"), id}, {QStringLiteral("v"), visivel ? 1 : 0}, {QStringLiteral("e"), editavel ? 1 : 0}});
    }
    // Loads the rules for ANA from the tables. Call it after the last regra, as rows added later
    // are not part of what was loaded.
    void carrega()
    {
        core::ComponentRulesRequest u;
        u.usuario = QStringLiteral("ANA");
        carregaRegrasComponentes(db(), u, true);
    }

    bool administrador = false;
};

TEST_P(RegrasTelaTest, AplicaAsRegrasDaTelaBaseComMarcasELegendas)
{
    QTemporaryDir dir;
    // The settings point PATH at the temporary folder, where an empty Label.txt is placed. The
    // file supplies no captions, so the one expected below can only come from the entry set in
    // memory.
    QSettings(dir.filePath(QStringLiteral("Lavrix.ini")), QSettings::IniFormat).setValue(QStringLiteral("PATH"), dir.path());
    core::InstallationSettings::setFileName(dir.filePath(QStringLiteral("Lavrix.ini")));
    QFile label(dir.filePath(QStringLiteral("Label.txt")));
    ASSERT_TRUE(label.open(QIODevice::WriteOnly));
    label.close();
    // The key is in upper case while the label on the form reads "Cliente"; the entry must be
    // found all the same.
    core::entradasLegenda() = {{QStringLiteral("CLIENTE"), QStringLiteral("Caso")}};

    // The two flags are visible and editable. The tab and DBEdit13 are to be hidden; the other
    // three edits and the grid stay visible but become read-only.
    regra("Form_Pastas", "TabSheet2", false, true);
    regra("Form_Pastas", "DBEdit1", true, false);
    regra("Form_Pastas", "DBEdit2", true, false);
    regra("Form_Pastas", "DBEdit3", true, false);
    regra("Form_Pastas", "DBEdit13", false, true);
    regra("Form_Pastas", "cxGrid1", true, false);
    regra("Form_Pastas", "Edit9", false, true, 5); // another form's tag
    carrega();

    auto* f = show(new FormPastasRegras);
    AplicaRegrasTela(f);

    EXPECT_FALSE(f->paginas->isTabVisible(1));
    // A hidden page is marked with tag 777 besides losing its tab.
    EXPECT_EQ(tagDe(f->paginas->widget(1)), 777);
    const struct {
        const char* nome;
        int tag;
    } bloqueados[] = {{"DBEdit1", 778}, {"DBEdit2", 779}, {"DBEdit3", 720}};
    // The mark of a disabled edit depends on its starting tag: 0 becomes 778 and 545 becomes 779,
    // while 720 is kept as it was. The control is disabled in all three cases.
    for (const auto& b : bloqueados) {
        auto* e = find<QLineEdit>(f, QLatin1String(b.nome));
        EXPECT_FALSE(e->isEnabled()) << b.nome;
        EXPECT_EQ(tagDe(e), b.tag) << b.nome;
    }
    // Unlike an edit, a grid under a read-only rule remains enabled; its state is carried by tag
    // 780 alone.
    EXPECT_TRUE(f->grade->isEnabled());
    EXPECT_EQ(f->grade->tag(), 780);
    EXPECT_TRUE(find<QWidget>(f, QStringLiteral("DBEdit13"))->isHidden());
    EXPECT_TRUE(find<QWidget>(f, QStringLiteral("Dtp_Data_Mov"))->isHidden());
    EXPECT_FALSE(find<QWidget>(f, QStringLiteral("Edit9"))->isHidden());
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("Label1"))->text(), QStringLiteral("Caso"));

    // What the rules changed goes back (the main window at a user switch).
    DesfazRegrasTela(f);
    EXPECT_TRUE(f->paginas->isTabVisible(1));
    EXPECT_TRUE(find<QWidget>(f, QStringLiteral("DBEdit1"))->isEnabled());
    // Undoing restores the original tag too: 0 became 778 and is 0 again. Without this a later
    // application would start from the mark instead of the original value.
    EXPECT_EQ(tagDe(find<QWidget>(f, QStringLiteral("DBEdit1"))), 0);
}

TEST_P(RegrasTelaTest, AdministradorEmEdicaoVeTudo)
{
    regra("Form_Pastas", "TabSheet2", false, true);
    carrega();
    // Both switches are set after the rules were loaded, so the exemption has to be decided when
    // the rules are applied. The same hiding rule that removes the second tab in the previous test
    // has no effect here.
    administrador = true;
    core::ModoEdicaoPermissoes = true;
    auto* f = show(new FormPastasRegras);
    AplicaRegrasTela(f);
    EXPECT_TRUE(f->paginas->isTabVisible(1));
}

// A form with mandatory fields of each kind, bound to one record.
class FormCliente : public QWidget {
public:
    FormCliente()
    {
        setObjectName(QStringLiteral("Form_Cliente"));
        auto* l = new QVBoxLayout(this);
        dados = new db::RecordSet(this);
        // The display label, and not the field name, is what the message to the user quotes.
        dados->addField(QStringLiteral("Nome"), ColumnType::Text, 50).setDisplayLabel(QStringLiteral("Nome do cliente"));
        dados->addField(QStringLiteral("Obs"), ColumnType::Text, 200).setDisplayLabel(QStringLiteral("Observação")).setMemo();
        dados->addField(QStringLiteral("Entrada"), ColumnType::Date).setDisplayLabel(QStringLiteral("Data de entrada"));
        dados->addField(QStringLiteral("Ativo"), ColumnType::Boolean).setDisplayLabel(QStringLiteral("Ativo"));
        dados->open();
        dados->append();
        nome = new QLineEdit(this);
        nome->setObjectName(QStringLiteral("edtNome"));
        db::bindEdit(nome, dados, QStringLiteral("Nome"));
        obs = new QPlainTextEdit(this);
        obs->setObjectName(QStringLiteral("memObs"));
        db::bindMemo(obs, dados, QStringLiteral("Obs"));
        entrada = new QLineEdit(this);
        entrada->setObjectName(QStringLiteral("edtEntrada"));
        db::bindEdit(entrada, dados, QStringLiteral("Entrada"));
        ativo = new QCheckBox(QStringLiteral("Ativo"), this);
        ativo->setObjectName(QStringLiteral("chkAtivo"));
        db::bindCheckBox(ativo, dados, QStringLiteral("Ativo"));
        // Painting is the only step that makes these fields mandatory; nothing in the record set
        // says so.
        for (QWidget* w : std::initializer_list<QWidget*>{nome, obs, entrada, ativo}) {
            pintaControle(w, corObrigatoria());
            l->addWidget(w);
        }
    }
    db::RecordSet* dados;
    QLineEdit* nome;
    QPlainTextEdit* obs;
    QLineEdit* entrada;
    QCheckBox* ativo;
};

TEST_P(RegrasTelaTest, CamposObrigatoriosVaziosImpedemAGravacao)
{
    const QString lista = QStringLiteral("Todos os campos destacados de verde são de preenchimento obrigatório : \r");
    struct Caso {
        const char* nome;
        const char* obs;
        const char* entrada;
        bool ativo;
        QString mensagem; // empty: the save goes on
    };
    // Missing fields are listed together, each on a line of its own. An unticked box counts as
    // missing, hence "Ativo" in the third case. In the last one 31/02/2026 is no real date
    // although the edit is not empty, so the user gets the general text, which ends with the
    // description passed by the caller.
    const QList<Caso> casos{
        {"Ana", "nota", "01/02/2026", true, {}},
        {"", "", "01/02/2026", true, lista + QStringLiteral("\"Nome do cliente\"\r\"Observação\"\r")},
        {"", "nota", "01/02/2026", false, lista + QStringLiteral("\"Nome do cliente\"\r\"Ativo\"\r")},
        {"Ana", "nota", "", true, lista + QStringLiteral("\"Data de entrada\"\r")},
        {"Ana", "nota", "31/02/2026", true,
         QStringLiteral("Todos os campos em verde são de preenchimento obrigatório.\rExistem campos não preenchidos.\r"
                        "Impossível gravar o cliente")},
    };
    for (const Caso& c : casos) {
        // A fresh form for each case brings a new record, so no value typed for one case can fill
        // a field in the next.
        auto* f = show(new FormCliente);
        type(f, QStringLiteral("edtNome"), QString::fromUtf8(c.nome));
        f->obs->setPlainText(QString::fromUtf8(c.obs));
        type(f, QStringLiteral("edtEntrada"), QString::fromUtf8(c.entrada));
        f->ativo->setChecked(c.ativo);
        // Forgets earlier prompts, so that the last text belongs to this case. When all fields are
        // filled it stays empty and equals the empty expected message.
        prompts.clear();
        // The silent form finds the same and tells nothing.
        EXPECT_EQ(FaltasCamposObrigatorios(f, f->dados, QStringLiteral("o cliente")), c.mensagem) << c.nome;
        EXPECT_TRUE(prompts.records().isEmpty()) << c.nome;
        // The check that prompts comes second; run first, it would leave a record behind and spoil
        // the test that the silent one shows nothing.
        EXPECT_EQ(VerificaCamposObrigatorios(f, f->dados, QStringLiteral("o cliente")), c.mensagem.isEmpty()) << c.nome;
        EXPECT_EQ(prompts.lastText(), c.mensagem) << c.nome << " / " << c.entrada;
        f->close();
    }
}

TEST_P(RegrasTelaTest, PainelTrocaOVerdePeloAlertaEVolta)
{
    auto* f = show(new FormCliente);
    // This edit shares the field of edtNome but is painted yellow. It must keep its colour, which
    // shows that highlighting goes by the colour of the control and not by the field behind it.
    auto* outro = new QLineEdit(f);
    db::bindEdit(outro, f->dados, QStringLiteral("Nome"));
    pintaControle(outro, Qt::yellow);
    // The form is passed twice and so acts as its own panel.
    DestacaObrigatoriosPainel(f, f);
    EXPECT_EQ(corControle(f->nome), corAlerta());
    EXPECT_EQ(corControle(outro), QColor(Qt::yellow));
    EXPECT_EQ(corControle(f->obs), corObrigatoria()); // memos are not recoloured
    RestauraObrigatoriosPainel(f, f);
    EXPECT_EQ(corControle(f->nome), corObrigatoria());
}

LAVRIX_INSTANTIATE_DB_TEST(RegrasTelaTest);

TEST(PintaControle, AClosedListIsDrawnInTheMandatoryColour)
{
    // Pixels of the painted list nearer the mandatory colour than grey.
    const QColor verde = corObrigatoria();
    // Counts pixels whose green leads both red and blue by more than half the lead it has in the
    // mandatory colour. If that colour were 200, 255, 200, the lead would be 55 and half of it 27,
    // so a pixel would need a lead of at least 28. Grey has no lead and never counts. The
    // comparison yields 0 or 1, which is added to the total.
    const auto esverdeados = [&](QComboBox& lista) {
        const QImage img = lista.grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.green() - c.red() > (verde.green() - verde.red()) / 2 && c.green() - c.blue() > (verde.green() - verde.blue()) / 2;
            }
        return n;
    };
    // An editable combo box contains a line edit of its own while a closed one is drawn by the
    // style, so the colour has to reach both ways of painting.
    for (bool editavel : {false, true}) {
        SCOPED_TRACE(editavel);
        QComboBox lista;
        lista.setEditable(editavel);
        lista.addItem(QStringLiteral("Despacho"));
        lista.resize(160, 26);
        // Shows that the unpainted list has no greenish pixel, so those counted afterwards come
        // from the painting.
        EXPECT_EQ(esverdeados(lista), 0);
        pintaControle(&lista, verde);
        // At least a quarter of the area must be coloured, more than 1040 of 4160 pixels. Tinting
        // just the border or the text would not be enough.
        EXPECT_GT(esverdeados(lista), 160 * 26 / 4);
    }
}

} // namespace
