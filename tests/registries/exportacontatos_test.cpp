// The client-contact export: the telephone roles, the list built from typed
// clients and picked contacts less the removed ones, the profile rule, the
// access code, and the vCard file read back by an independent parser.
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/regrasperfil.h"
#include "core/session.h"
#include "registries/registerregistries.h"
#include "registries/rules/contatosvcard.h"
#include "registries/screens/tfrm_exporta_contatos.h"
#include "support/screentest.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

using namespace lavrix;
using registries::TFrm_Exporta_Contatos;

namespace {

TEST(PapeisTelefones, FollowTheMobileAndOrderRules)
{
    struct Caso {
        const char *fone1, *fone2, *fax;
        const char *celular, *principal, *outro, *faxEsperado;
    };
    const Caso casos[] = {
        {"(11) 98888-7777", "", "", "(11) 98888-7777", "", "", ""},
        {"", "(21) 97777-6666", "", "(21) 97777-6666", "", "", ""},
        {"(11) 98888-7777", "(21) 97777-6666", "", "(11) 98888-7777", "(21) 97777-6666", "", ""},
        {"(11) 3333-1111", "(11) 3333-2222", "", "", "(11) 3333-1111", "(11) 3333-2222", ""},
        {"(11) 3333-1111", "(11) 91234-5678", "(11) 3333-9999", "(11) 91234-5678", "(11) 3333-1111", "", "(11) 3333-9999"},
    };
    for (const Caso& c : casos) {
        const auto t = registries::papeisTelefones(c.fone1, c.fone2, c.fax);
        EXPECT_EQ(t.celular, c.celular) << c.fone1 << " / " << c.fone2;
        EXPECT_EQ(t.principal, c.principal) << c.fone1 << " / " << c.fone2;
        EXPECT_EQ(t.outro, c.outro) << c.fone1 << " / " << c.fone2;
        EXPECT_EQ(t.fax, c.faxEsperado);
    }
}

struct RegraClientes : core::RegrasPerfil {
    bool PermitePerfilRegra(const QString&, const QString&) override { return true; }
    std::optional<RegraCliente> RegraPerfilCliente() override { return RegraCliente{{"300"}, true}; }
};

struct SeletorContatos : ui_common::Seletores {
    QStringList respostas;
    QStringList operacoes;
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        operacoes << p.operacao;
        return respostas.isEmpty() ? p.atual : respostas.takeFirst();
    }
};

class ExportaContatosTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::datamGer().Fecha();
        core::session().userCode = QStringLiteral("ana");
        core::session().access = QStringLiteral("D1");
        for (const auto& [codigo, nome] : {std::pair{"100", "Alfa Ltda"}, {"200", "Beta SA"}, {"300", "Gama ME"}})
            db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF) VALUES (:c, :n, 'C')", {{"c", codigo}, {"n", nome}});
        ana = contato("100", "Ana Souza", "ana@alfa.com.br", "(11) 98888-7777", "(11) 3333-4444", "");
        contato("100", "Bruno", "", "(11) 3333-0000", "", "");
        carla = contato("200", "Carla Dias", "carla@beta.com.br", "(11) 3333-1111", "(11) 3333-2222", "(11) 3333-9999");
        davi = contato("200", "Davi, o \"Sócio\"", "davi@beta.com.br", "", "(21) 97777-6666", "");
        eva = contato("300", "Eva", "eva@gama.com.br", "", "", "");
    }
    void TearDown() override
    {
        core::installService<core::RegrasPerfil>(nullptr);
        core::installService<ui_common::Seletores>(nullptr);
        core::session().clear();
        ScreenTest::TearDown();
    }
    qint64 contato(const char* cliente, const char* nome, const char* email, const char* f1, const char* f2, const char* fax)
    {
        db().exec("INSERT INTO Rirod_Contato_Cli (Cliente, Nome, E_mail, Fone1, Fone2, Fax) VALUES (:c, :n, :e, :f1, :f2, :fx)",
                  {{"c", cliente}, {"n", QString::fromUtf8(nome)}, {"e", email}, {"f1", f1}, {"f2", f2}, {"fx", fax}});
        return scalar("SELECT MAX(I_Cod) FROM Rirod_Contato_Cli").toLongLong();
    }
    void cliente(TFrm_Exporta_Contatos* w, const char* codigo)
    {
        type(w, "edtCliente", codigo);
        ASSERT_TRUE(click(w, "SBCliente"));
    }
    static QList<qint64> listados(TFrm_Exporta_Contatos* w)
    {
        QList<qint64> r;
        if (!w->qryContatos->isActive()) return r;
        for (int i = 0; i < w->qryContatos->recordCount(); ++i) r << w->qryContatos->valueAt(i, "I_Cod").toLongLong();
        return r;
    }
    qint64 ana = 0, carla = 0, davi = 0, eva = 0;
};

TEST_P(ExportaContatosTest, RefusedWithoutTheClientRegistryCode)
{
    registries::registerRegistries();
    core::session().access = QStringLiteral("P4M8");
    EXPECT_EQ(ui_common::createScreen("TFrm_Exporta_Contatos", nullptr), nullptr);
    EXPECT_EQ(prompts.lastText(), "Nível de segurança insuficiente para acesso a esta função.");
    core::session().access = QString::fromLatin1(core::access::Clientes).left(2);
    QWidget* w = ui_common::createScreen("TFrm_Exporta_Contatos", nullptr);
    ASSERT_NE(w, nullptr);
    delete w;
}

TEST_P(ExportaContatosTest, ListTypedPickedRemovedAndProfileRule)
{
    core::installService<core::RegrasPerfil>(std::make_shared<RegraClientes>());
    auto seletor = std::make_shared<SeletorContatos>();
    core::installService<ui_common::Seletores>(seletor);
    auto* w = show(new TFrm_Exporta_Contatos);
    ASSERT_TRUE(click(w, "btnExportar"));
    EXPECT_EQ(prompts.lastText(), "Selecione um cliente para exportar!");

    cliente(w, "100");
    cliente(w, "100");
    EXPECT_EQ(w->lblNomeCliente->text(), "Alfa Ltda");
    EXPECT_EQ(listados(w).size(), 2);
    // Picked contacts join, each once; an empty answer changes nothing.
    w->edtCliente->clear();
    seletor->respostas = {QString::number(carla), QString(), QStringLiteral("%1,%2").arg(carla).arg(eva)};
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(click(w, "SBCliente"));
    EXPECT_EQ(seletor->operacoes, QStringList(3, "IniciaCliContato"));
    // Eva's client is outside the user's profile rule.
    EXPECT_EQ(listados(w).size(), 3);
    EXPECT_FALSE(listados(w).contains(eva));
    EXPECT_EQ(w->lblQuantidade->text(), "3");

    ASSERT_TRUE(w->qryContatos->locate("I_Cod", carla));
    ASSERT_TRUE(click(w, "btnApagar"));
    cliente(w, "200");
    EXPECT_EQ(listados(w).size(), 3);
    EXPECT_FALSE(listados(w).contains(carla));
    EXPECT_TRUE(listados(w).contains(davi));

    ASSERT_TRUE(click(w, "btnLimpar"));
    EXPECT_EQ(w->lblQuantidade->text(), "0");
    EXPECT_TRUE(w->edtCliente->text().isEmpty());
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(prompts.lastText(), "Não existe registros para serem apagados!");
    cliente(w, "200");
    EXPECT_TRUE(listados(w).contains(carla));
}

TEST_P(ExportaContatosTest, VCardFileReadBack)
{
    auto* w = show(new TFrm_Exporta_Contatos);
    cliente(w, "100");
    cliente(w, "200");
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("contatos.vcf");
    prompts.answerFile(arquivo);
    ASSERT_TRUE(click(w, "btnExportar"));
    EXPECT_EQ(prompts.lastText(), "Contatos exportados com sucesso!\rForam exportados: 3 contatos");

    const char* script = R"(
import json, sys, vobject
out = []
with open(sys.argv[1], encoding='utf-8') as f:
    for card in vobject.readComponents(f.read()):
        tels = sorted(','.join(t.params.get('TYPE', [])).upper() + ':' + t.value for t in card.contents.get('tel', []))
        out.append({'fn': card.fn.value, 'email': card.email.value, 'tel': tels})
print(json.dumps(out))
)";
    QProcess p;
    p.start("/usr/bin/python3", {"-c", QString::fromUtf8(script), arquivo});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonArray cartoes = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    ASSERT_EQ(cartoes.size(), 3);
    QMap<QString, QJsonObject> porNome;
    for (const auto& c : cartoes) porNome.insert(c.toObject().value("fn").toString(), c.toObject());
    const auto tels = [&](const QString& nome) {
        QStringList r;
        for (const auto& t : porNome.value(nome).value("tel").toArray()) r << t.toString();
        return r;
    };
    EXPECT_EQ(porNome.value("Ana Souza").value("email").toString(), "ana@alfa.com.br");
    EXPECT_EQ(tels("Ana Souza"), (QStringList{"CELL:(11) 98888-7777", "WORK,VOICE,PREF:(11) 3333-4444"}));
    EXPECT_EQ(tels("Carla Dias"),
              (QStringList{"VOICE:(11) 3333-2222", "WORK,FAX:(11) 3333-9999", "WORK,VOICE,PREF:(11) 3333-1111"}));
    EXPECT_EQ(tels(QString::fromUtf8("Davi, o \"Sócio\"")), QStringList{"CELL:(21) 97777-6666"});
    EXPECT_FALSE(porNome.contains("Bruno"));

    // A file that cannot be written is reported, not counted as exported.
    prompts.answerFile(dir.filePath("falta/pasta/contatos.vcf"));
    ASSERT_TRUE(click(w, "btnExportar"));
    EXPECT_TRUE(prompts.lastText().startsWith("Não foi possível gravar o arquivo de contatos ")) << prompts.lastText().toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(ExportaContatosTest);

} // namespace
