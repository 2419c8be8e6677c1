// The contacts of a folder: the list matches the whole prefixed key, each
// kind shows its own columns, the record buttons with the folder permission,
// the folder number, the required key and the delete right, the search
// dialog (its no-filter question, the user's wildcards, the client's
// contacts), the registries opened by name and the contacts deleted with
// the folder; on both engines.
#include "pastatest.h"

#include "contextofalso.h"
#include "folders/tabs/abacontato.h"
#include "folders/tabs/tfrmbuscacontato.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telacliente.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace lavrix;
using lavrix::test::ContextoFalso;
using lavrix::test::PastaTest;
using lavrix::ui::Answer;

namespace {

const QString kPastaAbacontato = QStringLiteral("00042-000001");
const QString kLonga = QStringLiteral("Acompanha as audiências e negocia o acordo");

class ContatoTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Two of each kind, so that every number exists as both kinds.
        op1 = chave("OP", "INSERT INTO Rirod_Outra_Parte (Codigo, Descricao, TipoOutraParte, Fone) "
                          "VALUES ('O1', 'Maria Perita', 1, '1111') RETURNING I_Cod");
        op2 = chave("OP", "INSERT INTO Rirod_Outra_Parte (Codigo, Descricao, TipoOutraParte, Fone) "
                          "VALUES ('O2', 'Joana D''Arc Perita', 1, '3333') RETURNING I_Cod");
        cc1 = chave("CC", "INSERT INTO Rirod_Contato_Cli (Cliente, Nome, Descricao, Fone1) "
                          "VALUES ('CLI', 'Paulo Souza', 'Gerente jurídico', '2222') RETURNING I_Cod");
        cc2 = chave("CC", "INSERT INTO Rirod_Contato_Cli (Cliente, Nome, Descricao, Fone1) "
                          "VALUES ('OUTRO', 'Rui Lima', 'Diretor', '4444') RETURNING I_Cod");
        ASSERT_EQ(op1.mid(2), cc1.mid(2));
        ASSERT_EQ(op2.mid(2), cc2.mid(2));
    }
    void TearDown() override
    {
        aba.reset();
        ctx.reset();
        ui_common::unregisterScreen("TForm_cliente");
        ui_common::unregisterScreen("TForm_OutraParte");
        PastaTest::TearDown();
    }
    QString chave(const char* prefixo, const char* sql) { return QString::fromLatin1(prefixo) + scalar(sql).toString(); }
    void contato(const QString& pasta, const QString& chave, const QString& descricao = {})
    {
        db().exec("INSERT INTO Rirod_ContatoPasta (Codigo_Comp, CodigoOutraParte, Descricao) VALUES (:p, :c, :d)",
                  {{"p", pasta}, {"c", chave}, {"d", descricao}});
    }
    void abre(const QString& pasta = kPastaAbacontato)
    {
        aba.reset();
        ctx.reset();
        if (!pastas || pastas->value("Codigo_Comp").toString() != pasta) existente(pasta);
        ctx = std::make_unique<ContextoFalso>(*pastas);
        aba = std::make_unique<folders::AbaContato>(*ctx);
        ctx->pagina->resize(900, 600);
        ctx->pagina->show();
        ctx->carrega("Contato");
    }
    db::RecordSet& contatos() { return aba->qryContatos(); }
    qint64 gravados() { return conta("SELECT COUNT(*) FROM Rirod_ContatoPasta"); }
    // Answers the search dialog the button opens: searches for the text,
    // chooses the row of that key and presses "OK" (no key: "Cancelar").
    void localiza(const QString& termo, const QString& escolhe)
    {
        QTimer::singleShot(0, ctx->pagina, [this, termo, escolhe] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<folders::TfrmBuscaContato*>(w);
                if (!d || !d->isVisible()) continue;
                type(d, "edtBusca", termo);
                click(d, "btnProcura");
                if (escolhe.isEmpty()) {
                    click(d, "btnCancelar");
                } else {
                    EXPECT_TRUE(d->busca().locate("Codigo", escolhe)) << escolhe.toStdString();
                    click(d, "btnOK");
                }
            }
        });
        ASSERT_TRUE(click(ctx->pagina, "btnLocalizarContato"));
    }

    QString op1, op2, cc1, cc2;
    std::unique_ptr<ContextoFalso> ctx;
    std::unique_ptr<folders::AbaContato> aba;
};

TEST_P(ContatoTest, EachKindShowsItsOwnColumnsAndANumberNeverBringsTheOtherKind)
{
    contato(kPastaAbacontato, op1, kLonga);
    contato(kPastaAbacontato, cc2, "Diretor financeiro");
    contato("00042-000002", cc1);
    abre();
    // The list holds the folder's two keys only, though OP2 and CC1 share their numbers.
    QStringList lista;
    for (int r = 0; r < aba->qryContatosPasta().recordCount(); ++r)
        lista << aba->qryContatosPasta().valueAt(r, "Codigo").toString();
    EXPECT_EQ(lista, (QStringList{cc2, op1}));

    struct Caso {
        QString chave, nome, cargo, fone, resumo;
    };
    const Caso casos[] = {
        {op1, "Maria Perita", "", "1111", kLonga.left(30)},
        {cc2, "Rui Lima", "Diretor", "4444", "Diretor financeiro"},
    };
    ASSERT_EQ(contatos().recordCount(), 2);
    for (const Caso& c : casos) {
        ASSERT_TRUE(contatos().locate("CodigoOutraParte", c.chave)) << c.chave.toStdString();
        EXPECT_EQ(contatos().value("C_Nome").toString(), c.nome);
        EXPECT_EQ(contatos().value("lk_cargo").toString(), c.cargo);
        EXPECT_EQ(contatos().value("C_fone").toString(), c.fone);
        EXPECT_EQ(contatos().value("C_descricao").toString(), c.resumo);
    }
    EXPECT_EQ(casos[0].resumo.size(), 30);
}

TEST_P(ContatoTest, AContactIsChosenInTheSearchAndSavedWithItsKey)
{
    abre();
    ASSERT_TRUE(click(ctx->pagina, "btnInserirContato"));
    EXPECT_FALSE(isEnabled(ctx->pagina, "btnInserirContato"));
    EXPECT_TRUE(isEnabled(ctx->pagina, "btnGravarContato"));
    EXPECT_FALSE(isEnabled(ctx->pagina, "btnApagarContato"));
    // Without a key the row is not saved and stays in editing.
    ASSERT_TRUE(click(ctx->pagina, "btnGravarContato"));
    EXPECT_EQ(prompts.texts(), QStringList{"O campo contato deve ser preenchido."});
    EXPECT_TRUE(contatos().isEditing());
    EXPECT_FALSE(isEnabled(ctx->pagina, "btnInserirContato"));
    EXPECT_EQ(gravados(), 0);

    localiza("Maria", op1);
    EXPECT_EQ(contatos().value("CodigoOutraParte").toString(), op1);
    EXPECT_EQ(find<QLineEdit>(ctx->pagina, "edtNomeContato")->text(), "Maria Perita");
    type(ctx->pagina, "mmDescricaoContato", "Perita do juízo");
    ASSERT_TRUE(click(ctx->pagina, "btnGravarContato"));
    EXPECT_FALSE(contatos().isEditing());
    EXPECT_TRUE(isEnabled(ctx->pagina, "btnInserirContato"));
    EXPECT_TRUE(isEnabled(ctx->pagina, "btnApagarContato"));
    db::Query q = db().select("SELECT Codigo_Comp, CodigoOutraParte, Descricao FROM Rirod_ContatoPasta");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Codigo_Comp"), kPastaAbacontato);
    EXPECT_EQ(q.text("CodigoOutraParte"), op1);
    EXPECT_EQ(q.text("Descricao"), "Perita do juízo");
    EXPECT_EQ(contatos().value("C_fone").toString(), "1111");
}

TEST_P(ContatoTest, ACancelledSearchLeavesTheRowAndOkReplacesItsKey)
{
    contato(kPastaAbacontato, op1, "Perita");
    abre();
    localiza("Maria", {});
    EXPECT_FALSE(contatos().isEditing());
    EXPECT_EQ(contatos().value("CodigoOutraParte").toString(), op1);
    // A client contact chosen from the search: the row goes into editing.
    localiza("", cc1);
    EXPECT_TRUE(contatos().isEditing());
    EXPECT_EQ(contatos().value("CodigoOutraParte").toString(), cc1);
    ASSERT_TRUE(click(ctx->pagina, "btnCancelarContato"));
    EXPECT_EQ(scalar("SELECT CodigoOutraParte FROM Rirod_ContatoPasta").toString(), op1);
}

TEST_P(ContatoTest, TheSearchFiltersOtherPartiesByTextAndClientContactsByClient)
{
    struct Caso {
        const char* nome;
        QString termo, cliente;
        QList<Answer> respostas; // to the no-filter question
        bool aberta;             // whether the search ran
        QStringList codigos;     // by description
    };
    const Caso casos[] = {
        {"sem filtro, não", "", "", {Answer::No}, false, {}},
        {"sem filtro, sim", "", "", {Answer::Yes}, true, {op2, op1}},
        {"só o cliente", "", "CLI", {}, true, {cc1, op2, op1}},
        {"começo do texto", "Maria", "", {}, true, {op1}},
        {"o termo no meio sem %", "Perita", "", {}, true, {}},
        {"o termo no meio com %", "%Perita", "CLI", {}, true, {cc1, op2, op1}},
        {"apóstrofo", "Joana D'", "", {}, true, {op2}},
    };
    for (const Caso& c : casos) {
        prompts.clear();
        for (Answer a : c.respostas) prompts.answer(a);
        folders::TfrmBuscaContato d(db());
        show(&d);
        type(&d, "edtBusca", c.termo);
        type(&d, "edtCliente", c.cliente);
        ASSERT_TRUE(click(&d, "btnProcura")) << c.nome;
        EXPECT_EQ(prompts.records().size(), c.respostas.size()) << c.nome;
        if (!c.respostas.isEmpty())
            EXPECT_EQ(prompts.lastText(), "Não foi informado um filtro para busca do contato.\rA busca sem filtro pode "
                                          "ser demorada. Deseja continuar?");
        ASSERT_EQ(d.busca().isActive(), c.aberta) << c.nome;
        QStringList codigos;
        for (int r = 0; c.aberta && r < d.busca().recordCount(); ++r) codigos << d.busca().valueAt(r, "Codigo").toString();
        EXPECT_EQ(codigos, c.codigos) << c.nome;
        d.close();
    }
}

TEST_P(ContatoTest, WithoutFolderNumberTheButtonsChangeNothing)
{
    contato("00042-", op1);
    abre("00042-");
    ASSERT_EQ(contatos().recordCount(), 1);
    ASSERT_TRUE(click(ctx->pagina, "btnInserirContato"));
    EXPECT_FALSE(contatos().isEditing());
    EXPECT_EQ(contatos().recordCount(), 1);
    EXPECT_FALSE(isEnabled(ctx->pagina, "btnInserirContato"));
    // "Apagar" asks nothing and deletes nothing (an unscripted question fails).
    ASSERT_TRUE(click(ctx->pagina, "btnApagarContato"));
    EXPECT_EQ(gravados(), 1);
    aba->btnGravarContatoClick();
    EXPECT_TRUE(isEnabled(ctx->pagina, "btnInserirContato"));
    aba->btnInserirContatoClick();
    aba->btnCancelarContatoClick();
    EXPECT_TRUE(isEnabled(ctx->pagina, "btnInserirContato"));
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(ContatoTest, DeletingNeedsTheRightAndTheConfirmation)
{
    struct Caso {
        const char* acesso;
        QList<Answer> respostas;
        QString ultima;
        qint64 restam;
    };
    const Caso casos[] = {
        {"P8", {}, "Nível de segurança insuficiente para acesso a esta função.", 1},
        {"D6", {Answer::No}, "Apagar este Registro?", 1},
        {"D6", {Answer::Yes}, "Apagar este Registro?", 0},
    };
    for (const Caso& c : casos) {
        db().exec("DELETE FROM Rirod_ContatoPasta");
        contato(kPastaAbacontato, op1);
        abre();
        prompts.clear();
        core::session().access = QString::fromLatin1(c.acesso);
        for (Answer a : c.respostas) prompts.answer(a);
        ASSERT_TRUE(click(ctx->pagina, "btnApagarContato")) << c.acesso;
        EXPECT_EQ(prompts.lastText(), c.ultima) << c.acesso;
        EXPECT_EQ(gravados(), c.restam) << c.acesso;
        EXPECT_EQ(contatos().recordCount(), c.restam) << c.acesso;
    }
}

TEST_P(ContatoTest, TheRegistriesOpenOnTheClientAndOnTheContactsName)
{
    contato(kPastaAbacontato, op1);
    abre();
    struct ClienteFalso : QWidget, ui_common::TelaCliente {
        explicit ClienteFalso(QString& e) : entrada(e) {}
        void AbreCliente(const QString& codigo, bool prospects, const QString& pagina) override
        {
            entrada = codigo + ';' + (prospects ? "prospects" : "clientes") + ';' + pagina;
        }
        QString& entrada;
    };
    QString entrada;
    QPointer<QWidget> cliente;
    ui_common::registerScreen("TForm_cliente", [&](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        cliente = new ClienteFalso(entrada);
        return cliente;
    });
    ASSERT_TRUE(click(ctx->pagina, "btnAbrirCliente"));
    EXPECT_EQ(entrada, "CLI;clientes;");
    delete cliente;

    QString busca;
    int procuras = 0;
    ui_common::registerScreen("TForm_OutraParte", [&](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        auto* d = new QDialog(pai);
        auto* l = new QVBoxLayout(d);
        auto* e = new QLineEdit(d);
        e->setObjectName("Edit2");
        auto* b = new QPushButton("&Procura", d);
        b->setObjectName("SpeedButton3");
        l->addWidget(e);
        l->addWidget(b);
        QObject::connect(b, &QPushButton::clicked, d, [&, e] {
            busca = e->text();
            ++procuras;
        });
        QTimer::singleShot(0, d, &QDialog::reject);
        return d;
    });
    ASSERT_TRUE(click(ctx->pagina, "btnAbrirOutraParte"));
    EXPECT_EQ(busca, "Maria Perita");
    EXPECT_EQ(procuras, 1);
    // The other-party registry is refused without its right.
    core::session().access = QStringLiteral("P4");
    prompts.clear();
    ASSERT_TRUE(click(ctx->pagina, "btnAbrirOutraParte"));
    EXPECT_EQ(procuras, 1);
    EXPECT_EQ(prompts.lastText(), "Nível de segurança insuficiente para acesso a esta função.");
}

TEST_P(ContatoTest, AReloadKeepsTheContactBeingTypedOnItsOwnFolderOnly)
{
    contato(kPastaAbacontato, op1);
    abre();
    ASSERT_TRUE(click(ctx->pagina, "btnInserirContato"));
    contatos().setValue("Descricao", "em digitação");
    ctx->carrega("Contato");
    EXPECT_TRUE(contatos().isEditing());
    EXPECT_EQ(contatos().value("Descricao").toString(), "em digitação");
    // Another folder: the pending row is dropped and its list shows.
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Descricao, Status, StatusPrc) "
              "VALUES ('00042-000002', '00042', '000002', 'CLI', '01', 'Outra', 'Ativa', 'Ativo')");
    contato("00042-000002", cc1);
    pastas->abrePasta("00042-000002");
    ctx->carrega("Contato");
    EXPECT_FALSE(contatos().isEditing());
    ASSERT_EQ(contatos().recordCount(), 1);
    EXPECT_EQ(contatos().value("C_Nome").toString(), "Paulo Souza");
    EXPECT_TRUE(isEnabled(ctx->pagina, "btnInserirContato"));
    EXPECT_EQ(gravados(), 2);
}

TEST_P(ContatoTest, TheFolderDeleteTakesItsContactsOnly)
{
    contato(kPastaAbacontato, op1);
    contato(kPastaAbacontato, cc1);
    contato("00042-000002", op1);
    parametro("PermiteExcluirPastaComRegistro", true);
    auto& p = existente(kPastaAbacontato);
    prompts.answer(Answer::Yes).answer(Answer::Yes);
    ASSERT_TRUE(p.Apagar()) << prompts.lastText().toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContatoPasta WHERE Codigo_Comp = :p", {{"p", kPastaAbacontato}}), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContatoPasta WHERE Codigo_Comp = '00042-000002'"), 1);
}

LAVRIX_INSTANTIATE_DB_TEST(ContatoTest);

} // namespace
