// Business units: the provider's option groups, the service-list order, the
// A1 certificate reader, and the unit screen's save, audit, credential,
// rename and delete rules with its holiday, association and sector lists.
#include <functional>
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/services/provedornfse.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "platform/crypto/secretbox.h"
#include "platform/dataset/recordset.h"
#include "registries/registerregistries.h"
#include "registries/rules/certificadoa1.h"
#include "registries/rules/unidade_regras.h"
#include "registries/screens/paineisunidade.h"
#include "registries/screens/tform_und.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/screenregistry.h"

#include "registriestest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace lavrix;
using namespace lavrix::registries;
using ui::Answer;

namespace {

// Checks which option groups a provider gets. In the expected rows at most one nature group is on,
// the standard and DSF regimes exclude each other, and so do the two opt-in groups. An empty
// provider has no nature group but keeps the standard regime and opt-in.
TEST(UnidadeProvedor, GroupsShownByProvider)
{
    struct Caso {
        const char* provedor;
        // The rows below are filled by position, so the order of these fields is part of the test
        // data.
        bool natPadrao, natLista2, natSP, natDSF, regPadrao, regDSF, optSP, optPadrao, senha;
    };
    const Caso casos[] = {
        {"Recife", true, false, false, false, true, false, false, true, true},
        {"BHISS", true, false, false, false, true, false, false, true, true},
        {"Abaco", false, true, false, false, true, false, false, true, true},
        {"ISSDigital", false, true, false, false, true, false, false, true, true},
        {"Prodam", false, false, true, false, true, false, true, false, true},
        {"IssDSF", false, false, false, true, false, true, false, true, false},
        {"", false, false, false, false, true, false, false, true, true},
    };
    for (const Caso& c : casos) {
        const GruposNFSe g = GruposDoProvedor(QString::fromLatin1(c.provedor));
        // Both vectors must list the flags in the same order. A mismatch then prints two rows of
        // booleans that can be compared by position.
        const std::vector<bool> obtido{g.naturezaPadrao, g.naturezaLista2, g.naturezaSP, g.naturezaDSF, g.regimePadrao,
                                       g.regimeDSF,      g.optanteSP,      g.optantePadrao, g.senhaHabilitada};
        const std::vector<bool> esperado{c.natPadrao, c.natLista2, c.natSP, c.natDSF, c.regPadrao,
                                         c.regDSF,    c.optSP,     c.optPadrao, c.senha};
        EXPECT_EQ(obtido, esperado) << c.provedor;
    }
}

TEST(UnidadeProvedor, OptanteSemIssOnlyForProfessionalSocietyOfTheStandardRegime)
{
    const GruposNFSe padrao = GruposDoProvedor(QStringLiteral("BHISS"));
    const GruposNFSe dsf = GruposDoProvedor(QStringLiteral("IssDSF"));
    struct Caso {
        QVariant regime;
        // Points at one of the two local group sets above, which outlive the loop.
        const GruposNFSe* grupos;
        bool aplica;
    };
    // Regime 3 counts with the standard groups and not with the DSF ones. An unset regime is tried
    // beside 0, because a null value must not pass as a chosen regime.
    const Caso casos[] = {{3, &padrao, true}, {0, &padrao, false}, {2, &padrao, false},
                          {QVariant(), &padrao, false}, {3, &dsf, false}};
    for (const Caso& c : casos)
        EXPECT_EQ(OptanteSemIssAplicavel(c.regime, *c.grupos), c.aplica) << c.regime.toString().toStdString();
}

TEST(UnidadeServicos, CodeNormalisation)
{
    // Codes are padded so that they sort and compare alike: "1" becomes "01.00" and "1.01" becomes
    // "01.01". "101" has no dot and is left as it is, so it is not mistaken for 1.01, and empty
    // text stays empty.
    const std::pair<const char*, const char*> casos[] = {
        {"1", "01.00"}, {"17", "17.00"}, {"1.01", "01.01"}, {"17.01", "17.01"}, {"101", "101"}, {"", ""}};
    for (const auto& [codigo, chave] : casos) EXPECT_EQ(NormalizaCodigoServico(QLatin1String(codigo)), QLatin1String(chave)) << codigo;
}

// A PKCS#12 file made with the openssl command, holding a self-signed
// certificate with the given extra request arguments.
QString certificadoTeste(const QTemporaryDir& dir, const QString& nome, const QString& cn, const QString& cnpjSan,
                         const QString& serial)
{
    // The three file names are built from nome, so two certificates can be made in one folder
    // without overwriting each other.
    const QString chave = dir.filePath(nome + QStringLiteral(".key"));
    const QString cert = dir.filePath(nome + QStringLiteral(".crt"));
    const QString pfx = dir.filePath(nome + QStringLiteral(".pfx"));
    // The key is left unencrypted by -nodes, so the second command can read it without asking for
    // a password. The 30 days are what the tests add to today's date to get the expected expiry.
    // The serial may be given in decimal or as 0x hexadecimal.
    QStringList req{QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                    QStringLiteral("-nodes"), QStringLiteral("-keyout"), chave, QStringLiteral("-out"), cert,
                    QStringLiteral("-days"), QStringLiteral("30"), QStringLiteral("-set_serial"), serial,
                    QStringLiteral("-subj"), QStringLiteral("/CN=") + cn};
    // Without this extension the common name is the one place where the certificate carries the
    // number, which is how the tests cover both sources.
    if (!cnpjSan.isEmpty())
        req << QStringLiteral("-addext") << QStringLiteral("subjectAltName=otherName:2.16.76.1.3.3;UTF8:") + cnpjSan;
    // The order matters: the export reads the key and certificate that the first command writes.
    for (const QStringList& args :
         {req, QStringList{QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-inkey"), chave,
                           QStringLiteral("-in"), cert, QStringLiteral("-out"), pfx, QStringLiteral("-passout"),
                           QStringLiteral("pass:segredo123")}}) {
        QProcess p;
        p.start(QStringLiteral("openssl"), args);
        // A missing openssl also ends here, since waiting on a process that never started returns
        // false. ADD_FAILURE is used because the fatal ASSERT macros cannot be used in a function
        // that returns a value; callers check for the empty path instead.
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            ADD_FAILURE() << "openssl failed: " << p.readAllStandardError().toStdString();
            return {};
        }
    }
    return pfx;
}

TEST(UnidadeCertificado, ReadsSerialCnpjAndExpiryAndRefusesAWrongPassword)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The common name and the alternative name hold different numbers on purpose, so the number
    // that is read tells which one was used.
    const QString comSan =
        certificadoTeste(dir, QStringLiteral("san"), QStringLiteral("EMPRESA LTDA:99999999000191"), QStringLiteral("11222333000181"),
                         QStringLiteral("0x1A2B3C"));
    const QString soCn =
        certificadoTeste(dir, QStringLiteral("cn"), QStringLiteral("OUTRA LTDA:11444777000161"), {}, QStringLiteral("4660"));
    ASSERT_FALSE(comSan.isEmpty());
    ASSERT_FALSE(soCn.isEmpty());
    struct Caso {
        QString arquivo;
        const char* serie;
        const char* cnpj;
    };
    // Serials are read as upper-case hexadecimal without a prefix: 0x1A2B3C gives "1A2B3C", and
    // the decimal 4660 gives "1234".
    for (const Caso& c : {Caso{comSan, "1A2B3C", "11222333000181"}, Caso{soCn, "1234", "11444777000161"}}) {
        QString erro;
        const std::optional<CertificadoA1> lido = LeCertificadoA1(c.arquivo, QStringLiteral("segredo123"), &erro);
        ASSERT_TRUE(lido.has_value()) << erro.toStdString();
        EXPECT_EQ(lido->numeroSerie, QLatin1String(c.serie));
        EXPECT_EQ(lido->cnpj, QLatin1String(c.cnpj)) << "the subject-alternative name wins over the common name";
        EXPECT_EQ(lido->vencimento, QDate::currentDate().addDays(30));
    }
    QString erro;
    // A wrong password gives an empty result with a text in erro. The missing file below is tried
    // without erro, so that argument must remain optional.
    EXPECT_FALSE(LeCertificadoA1(comSan, QStringLiteral("errada"), &erro).has_value());
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_FALSE(LeCertificadoA1(dir.filePath(QStringLiteral("nenhum.pfx")), QStringLiteral("x")).has_value());
}

// The provider answered by the invoice subsystem, here by municipality code.
class ProvedorFalso : public core::ProvedorNFSe {
public:
    QString RetornaProvedorNFSe(const QString& codigo) override
    {
        // Two municipalities have a provider. The remaining codes, including the third one seeded
        // by the fixture, get empty text, which selects the default groups.
        if (codigo == QLatin1String("3550308")) return QStringLiteral("Prodam");
        if (codigo == QLatin1String("3509502")) return QStringLiteral("IssDSF");
        return {};
    }
};

// Opens the real unit screen on a fresh database with two units, three sectors and three
// municipalities. Much of what the screen uses is global to the process, such as the session, the
// key file, the provider service and the parameter cache, so SetUp fills it and TearDown puts it
// back. Unit 02 starts without a CNPJ, which the tests on taxpayer numbers rely on.
class UnidadeTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(m_dir.isValid());
        // Credentials are sealed with a key file kept in the test's own folder, so nothing depends
        // on a key already present on the machine.
        crypto::setKeyFile(m_dir.filePath(QStringLiteral("lavrix.key")));
        core::log::setTempFolderForTesting(m_dir.path());
        registries::registerRegistries();
        // The screen checks the user's access when it is opened through the registry; the test for
        // insufficient access lowers this value.
        core::session().access = QString::fromLatin1(core::access::Administrador);
        core::installService<core::ProvedorNFSe>(std::make_shared<ProvedorFalso>());
        db().execBatch(QStringLiteral(
            "INSERT INTO Rirod_Municipio_ibge (codigo, nome, nfse_integrada) VALUES ('3550308', 'São Paulo', 1), "
            "('3509502', 'Campinas', 1), ('3106200', 'Belo Horizonte', 1);"
            "INSERT INTO Rirod_Unidade (Codigo, Descricao, Razao, CNPJ, inativo) VALUES "
            "('01', 'Matriz', 'Escritório Matriz', '11222333000181', 0), ('02', 'Filial', 'Escritório Filial', NULL, 0);"
            "INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('01.', 'Contencioso', 1), ('02.', 'Tributário', 1), "
            "('03.', 'Trabalhista', 1);"));
        for (const char* p : {"UsaCustoReceita", "HabilitaVinculoUnidadeSetor"}) parametro(p, true);
    }
    void TearDown() override
    {
        // These settings would otherwise leak into the next test. The base TearDown comes last
        // because the steps before it still concern data opened on this test's database.
        core::installService<core::ProvedorNFSe>(nullptr);
        // The cached audit rows were opened on this test's database.
        core::datamGer().lookup(QStringLiteral("TAudit"))->close();
        core::session().clear();
        crypto::setKeyFile({});
        core::log::setTempFolderForTesting({});
        ScreenTest::TearDown();
    }
    void parametro(const char* nome, bool valor)
    {
        // Boolean parameters are stored as the letters V and F.
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:n, :v)",
                  {{"n", QString::fromLatin1(nome)}, {"v", valor ? "V" : "F"}});
        // Replaces the cached parameters with an empty cache. Without this, a value read earlier
        // could hide the row just inserted.
        core::datamGer().parametros() = core::ParameterCache();
    }
    TForm_Und* abre(const char* codigo = "01")
    {
        auto* t = show(new TForm_Und);
        // This is EXPECT and not ASSERT because the method returns a value; when the unit is not
        // found, the test goes on with the screen on another row.
        EXPECT_TRUE(t->qry->locate(QStringLiteral("Codigo"), QString::fromLatin1(codigo)));
        return t;
    }
    // Brings a tab (or an NFS-e sub-tab) to the front, as the user would.
    static void aba(TForm_Und* t, QWidget* pagina)
    {
        // A page found among the inner tabs needs two steps, since it stays out of sight until the
        // NFS-e tab that holds it is in front as well.
        if (t->pgcNFSe->indexOf(pagina) >= 0) {
            t->pgcPrincipal->setCurrentWidget(t->tsNFSe);
            t->pgcNFSe->setCurrentWidget(pagina);
        } else {
            t->pgcPrincipal->setCurrentWidget(pagina);
        }
    }
    QStringList linhas(const QString& sql) { return test::linhas(db(), sql); }
    QStringList auditoria(const char* arquivo)
    {
        // The fourth column, Cliente, carries the new value of a changed field: an inactive flag
        // gives "Altera|Inativo|Não|Sim", with the old value in par2.
        return linhas(QStringLiteral("SELECT Operacao, par1, par2, Cliente FROM Rirod_AUDIT WHERE Arquivo = '%1' ORDER BY id_audit")
                          .arg(QLatin1String(arquivo)));
    }
    // Holds the key file, logs and images of one test, and is removed with the fixture.
    QTemporaryDir m_dir;
};

TEST_P(UnidadeTest, ProviderOfTheMunicipalityChoosesTheGroups)
{
    TForm_Und* t = abre();
    struct Caso {
        QVariant municipio;
        const char* visiveis;
        const char* ocultos;
    };
    // The last row has no municipality and must fall back to the standard groups. Names are
    // separated by single spaces because the loops split on them.
    const Caso casos[] = {
        {"3550308", "gbNaturezaSP gbOptanteSP gbRegimePadrao", "gbNaturezaPadrao gbOptante gbIncentivoFiscal gbRegimeDSF"},
        {"3509502", "gbNaturezaDSF gbRegimeDSF gbOptante", "gbRegimePadrao gbNaturezaSP gbOptanteSP"},
        {QVariant(), "gbRegimePadrao gbOptante gbIncentivoCultural", "gbNaturezaSP gbNaturezaDSF gbRegimeDSF"},
    };
    for (const Caso& c : casos) {
        t->qry->edit();
        // Setting the field is enough to change the groups; no save is involved.
        t->qry->setValue(QStringLiteral("codigo_municipio"), c.municipio);
        // isHidden reports whether the widget itself was hidden. isVisible would also be false for
        // a shown group on a tab that is not in front.
        for (const QString& n : QString::fromLatin1(c.visiveis).split(QLatin1Char(' ')))
            EXPECT_FALSE(find<QGroupBox>(t, n)->isHidden()) << n.toStdString() << " " << c.municipio.toString().toStdString();
        for (const QString& n : QString::fromLatin1(c.ocultos).split(QLatin1Char(' ')))
            EXPECT_TRUE(find<QGroupBox>(t, n)->isHidden()) << n.toStdString() << " " << c.municipio.toString().toStdString();
        // The password field is closed for the municipality whose provider is IssDSF and open for
        // the other two cases.
        EXPECT_EQ(find<QLineEdit>(t, "edtSenhaAcesso")->isEnabled(), c.municipio.toString() != QLatin1String("3509502"));
        // Drops the edit so that the next municipality starts from the stored row.
        t->qry->cancel();
    }
}

TEST_P(UnidadeTest, OptanteSemIssFollowsTheRegime)
{
    TForm_Und* t = abre();
    t->qry->edit();
    t->qry->setValue(QStringLiteral("nfse_regime_tributacao"), 3);
    EXPECT_FALSE(t->outras->chkSociedadeProfSemIss->isHidden());
    t->qry->setValue(QStringLiteral("SociedadeProfSemIss"), 1);
    // The regime is changed through the combo box here, not through the field as above.
    // setCurrentIndex alone does not emit activated, the signal of a user's choice, so it is
    // emitted by hand.
    t->outras->cbRegimePadrao->setCurrentIndex(t->outras->cbRegimePadrao->findData(2));
    emit t->outras->cbRegimePadrao->activated(t->outras->cbRegimePadrao->currentIndex());
    // Hiding the box is not enough: the flag set to 1 above must also be cleared, or it would be
    // saved with a regime that does not allow it.
    EXPECT_EQ(t->qry->value(QStringLiteral("SociedadeProfSemIss")).toInt(), 0);
    EXPECT_TRUE(t->outras->chkSociedadeProfSemIss->isHidden());
}

TEST_P(UnidadeTest, AutomaticIssuerDataNeedsCnpjAndMunicipalRegistration)
{
    TForm_Und* t = abre("02");
    struct Caso {
        const char* cnpj;
        const char* im;
        const char* mensagem; // empty: saved
    };
    // Taxpayer numbers are not checked as typed: the save's own check speaks.
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET CliCNPJ = 2"));
    // The rows go from a missing number to a missing registration, then to a number with a wrong
    // last digit, and finally to a valid pair that saves.
    const Caso casos[] = {
        {"", "123", "Favor preencher O CNPJ do prestador na aba \"Unidade\" !"},
        {"11222333000181", "", "Favor preencher a Inscrição Municipal do prestador na aba \"NFSe \\ Outras Configurações\" !"},
        {"11222333000182", "123", "CNPJ da unidade inválido !"},
        {"11222333000181", "123", ""},
    };
    for (const Caso& c : casos) {
        prompts.clear();
        // A refused save leaves the query in edit mode, so a new edit is started just when none is
        // open.
        if (!t->qry->isEditing()) t->qry->edit();
        type(t, "edtCNPJ", QString::fromLatin1(c.cnpj));
        t->qry->setValue(QStringLiteral("inscricaom"), QString::fromLatin1(c.im));
        // Automatic use is what makes both fields compulsory. The end of the test turns it off and
        // passes with both empty.
        t->qry->setValue(QStringLiteral("usar_rps_automatico"), 1);
        click(t, "btnGravar");
        if (*c.mensagem) {
            // The message names the first problem found, and the edit stays open so the user can
            // correct it.
            EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.mensagem)) << c.cnpj << "/" << c.im;
            EXPECT_TRUE(t->qry->isEditing());
        } else {
            EXPECT_FALSE(t->qry->isEditing()) << prompts.lastText().toStdString();
        }
    }
    EXPECT_EQ(linhas("SELECT CNPJ, inscricaom FROM Rirod_Unidade WHERE Codigo = '02'"), QStringList{"11222333000181|123"});

    t->qry->edit();
    t->qry->setValue(QStringLiteral("usar_rps_automatico"), 0);
    t->qry->setValue(QStringLiteral("CNPJ"), QVariant());
    t->qry->setValue(QStringLiteral("inscricaom"), QVariant());
    EXPECT_TRUE(ConsisteEmissorNFSe(*t->qry)) << "without automatic use both may be empty";
}

TEST_P(UnidadeTest, NfsePerUnitTicksTheFlagsWhenNoOtherUnitHasThem)
{
    // Set before the screen is opened, so the screen already works with the parameter on.
    parametro("UsaNFSePorUnidade", true);
    TForm_Und* t = abre("01");
    // The flags are never touched here; a plain change of description is enough for the save to
    // tick both.
    type(t, "edtDescricao", QStringLiteral("Matriz SP"));
    click(t, "btnGravar");
    EXPECT_EQ(linhas("SELECT usar_rps_automatico, usar_aliquota_unidade FROM Rirod_Unidade WHERE Codigo = '01'"),
              QStringList{"1|1"});

    // Another unit now has both: the second unit keeps what the user left.
    ASSERT_TRUE(t->qry->locate(QStringLiteral("Codigo"), QStringLiteral("02")));
    type(t, "edtDescricao", QStringLiteral("Filial BH"));
    click(t, "btnGravar");
    // Unit 01 now has both flags, so this save must leave unit 02 at 0 and 0 instead of ticking
    // them again.
    EXPECT_EQ(linhas("SELECT usar_rps_automatico, usar_aliquota_unidade FROM Rirod_Unidade WHERE Codigo = '02'"),
              QStringList{"0|0"});
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
}

TEST_P(UnidadeTest, AuditRowsOnlyForNfseFieldsAndInactive)
{
    TForm_Und* t = abre();
    type(t, "edtEndereco", QStringLiteral("Rua Nova, 10"));
    click(t, "btnGravar");
    // The address is not among the audited fields, so the save leaves no row.
    EXPECT_TRUE(auditoria("TUnidade").isEmpty());

    aba(t, t->tsDados);
    ASSERT_TRUE(click(t, "chkInativo"));
    t->qry->setValue(QStringLiteral("nfse_Serie"), QStringLiteral("A1"));
    click(t, "btnGravar");
    // One save gives one row per changed field. The series comes first although the inactive box
    // was clicked first, so the rows follow a fixed field order and not the order of editing. An
    // empty old value leaves par2 blank.
    EXPECT_EQ(auditoria("TUnidade"), QStringList({"Altera|Série NF||A1", "Altera|Inativo|Não|Sim"}));
}

TEST_P(UnidadeTest, CredentialsAreSealedAndNeverShown)
{
    TForm_Und* t = abre();
    type(t, "edtSenhaAcesso", QStringLiteral("prefeitura#1"));
    click(t, "btnGravar");
    const QString selado = scalar("SELECT nfse_senha_acesso FROM Rirod_Unidade WHERE Codigo = '01'").toString();
    // The column must hold the sealed form, while SegredoUnidade opens it again with the current
    // key file.
    EXPECT_TRUE(crypto::isSealed(selado));
    EXPECT_EQ(SegredoUnidade(db(), QStringLiteral("01"), QStringLiteral("nfse_senha_acesso")), "prefeitura#1");
    EXPECT_TRUE(find<QLineEdit>(t, "edtSenhaAcesso")->text().isEmpty()) << "the stored secret is not shown back";
    // The row tells that the password changed but not its value. The last column holds the unit's
    // code here, not the new text.
    EXPECT_EQ(auditoria("TUnidade"), QStringList{"Altera|Senha de acesso||01"});

    // The password box is empty at this point. The save must read that as unchanged and not as a
    // request to erase the secret.
    type(t, "edtDescricao", QStringLiteral("Matriz SP"));
    click(t, "btnGravar");
    EXPECT_EQ(scalar("SELECT nfse_senha_acesso FROM Rirod_Unidade WHERE Codigo = '01'").toString(), selado)
        << "an untouched field keeps the stored secret";

    // With another key file the stored value cannot be opened. The caller gets an exception, not
    // empty text that could pass for a missing password.
    crypto::setKeyFile(m_dir.filePath(QStringLiteral("outra.key")));
    EXPECT_THROW(SegredoUnidade(db(), QStringLiteral("01"), QStringLiteral("nfse_senha_acesso")), crypto::SecretError);
}

TEST_P(UnidadeTest, CodeChangeMovesReferencesAndDeletionIsGuarded)
{
    // The sector refers to unit 01 and will block its deletion, while the holiday and the service
    // association belong to unit 02 and must disappear with it.
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_Setor (Codigo, Descricao, Unidade) VALUES ('09.', 'Consultivo', '01');"
        "INSERT INTO rirod_FeriadosUnidade (CodUnidade, Data, Descricao) VALUES ('02', '2026-11-20', 'Consciência Negra');"
        "INSERT INTO Rirod_NFSe_Assoc_Servico (codigo_unidade, codigo_tipo_lan) VALUES ('02', '1.01');"));
    // These links use the numeric ids of both tables, so they are looked up by code. The two
    // conditions reduce the cross join to a single row.
    db().exec(QStringLiteral("INSERT INTO Rirod_Unidade_Setor_Assoc (Id_Setor, Id_Unidade) "
                             "SELECT S.Id, U.PU_ID FROM Rirod_Setor S, Rirod_Unidade U WHERE S.Codigo = '01.' AND U.Codigo = '02'"));
    TForm_Und* t = abre("01");
    type(t, "edtCodigo", QStringLiteral("10"));
    prompts.answer(Answer::No);
    click(t, "btnGravar");
    EXPECT_TRUE(t->qry->isEditing()) << "declining the code change stops the save";
    EXPECT_EQ(linhas("SELECT Codigo FROM Rirod_Unidade ORDER BY Codigo"), QStringList({"01", "02"}));
    // The new code is still in the open edit, so the second click needs no typing.
    prompts.answer(Answer::Yes);
    click(t, "btnGravar");
    EXPECT_EQ(linhas("SELECT Codigo FROM Rirod_Unidade ORDER BY Codigo"), QStringList({"02", "10"}));
    // The sector must follow the unit from 01 to 10, or it would point to a unit that no longer
    // exists.
    EXPECT_EQ(linhas("SELECT Unidade FROM Rirod_Setor WHERE Codigo = '09.'"), QStringList{"10"});

    prompts.clear();
    // The deletion is refused because the sector now refers to unit 10. The message names the
    // table that holds the reference, and the count below confirms the unit is still there.
    click(t, "btnApagar");
    EXPECT_TRUE(prompts.lastText().contains("Rirod_Setor")) << prompts.lastText().toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Unidade WHERE Codigo = '10'").toInt(), 1);

    ASSERT_TRUE(t->qry->locate(QStringLiteral("Codigo"), QStringLiteral("02")));
    // Unit 02 has dependent rows but no sector with its code, so the deletion goes ahead and takes
    // the rows of the three tables with it.
    prompts.answer(Answer::Yes);
    click(t, "btnApagar");
    EXPECT_EQ(linhas("SELECT Codigo FROM Rirod_Unidade"), QStringList{"10"});
    for (const char* tabela : {"rirod_FeriadosUnidade", "Rirod_NFSe_Assoc_Servico", "Rirod_Unidade_Setor_Assoc"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))).toInt(), 0) << tabela;
}

// The user's saved layouts come back on both grids, the units' tree and the
// sector links.
TEST_P(UnidadeTest, SectorGridKeepsTheUsersLayout)
{
    const QString antes = core::session().userCode;
    // The layout belongs to the user in the session, so a known user is set and must be the same
    // when the second screen opens.
    core::session().userCode = QStringLiteral("ana");
    TForm_Und* primeira = abre();
    const int col = primeira->setores->gridSetor->columnByField(QStringLiteral("Descricao"));
    ASSERT_GE(col, 0);
    // An unusual width, chosen so that it cannot be taken for a default one.
    primeira->setores->gridSetor->setColumnWidth(col, 333);
    ASSERT_TRUE(ui_common::GravaLayoutGrid(primeira, primeira->setores->gridSetor));
    primeira->close();
    TForm_Und* segunda = abre();
    // The column is looked up again by its field, since the second screen has its own grid.
    EXPECT_EQ(segunda->setores->gridSetor->column(segunda->setores->gridSetor->columnByField(QStringLiteral("Descricao"))).width, 333);
    core::session().userCode = antes;
}

TEST_P(UnidadeTest, HolidaysWaitForTheUnitToBeSaved)
{
    TForm_Und* t = abre();
    // Typing here leaves the unit in an unsaved edit, which is the state the holiday button must
    // refuse.
    type(t, "edtDescricao", QStringLiteral("Matriz SP"));
    aba(t, t->tsFeriados);
    ASSERT_TRUE(click(t, "btnInserirFeriado"));
    EXPECT_EQ(prompts.lastText(), "É necessário gravar as edições realizadas na unidade, antes de inserir os feriados.");
    click(t, "btnGravar");

    prompts.clear();
    click(t, "btnInserirFeriado");
    click(t, "btnGravarFeriado");
    // The refused save keeps the new holiday open, so the date and description below complete the
    // same row.
    EXPECT_EQ(prompts.lastText(), "É necessário cadastrar a data do feriado.");
    t->feriados->qryFeriado->setValue(QStringLiteral("Data"), QDate(2026, 1, 25));
    type(t, "edtDescricaoFeriado", QStringLiteral("Aniversário da cidade"));
    click(t, "btnGravarFeriado");
    EXPECT_EQ(linhas("SELECT CodUnidade, Descricao FROM rirod_FeriadosUnidade"), QStringList{"01|Aniversário da cidade"});
}

TEST_P(UnidadeTest, AssociationNeedsSomethingChosen)
{
    TForm_Und* t = abre();
    aba(t, t->tsAssocServico);
    ASSERT_TRUE(click(t, "btnInserirAssoc"));
    // Nothing has been chosen yet, so the save must write no row. The association stays open, and
    // typing a release type afterwards is enough to save it.
    click(t, "btnGravarAssoc");
    EXPECT_EQ(prompts.lastText(), "Favor selecionar alguma das opções antes de salvar !");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NFSe_Assoc_Servico").toInt(), 0);
    type(t, "edtAssocTipoLan", QStringLiteral("1.01"));
    click(t, "btnGravarAssoc");
    EXPECT_EQ(linhas("SELECT codigo_unidade, codigo_tipo_lan FROM Rirod_NFSe_Assoc_Servico"), QStringList{"01|1.01"});

    // The service description comes from the unit's own municipality only.
    db().execBatch(QStringLiteral(
        "INSERT INTO rirod_lista_servico (codigo_servico, descricao_servico, codigo_municipio) VALUES "
        "('17.14', 'Advocacia', 3550308), ('17.15', 'Auditoria', 3106200);"
        "UPDATE Rirod_Unidade SET codigo_municipio = '3550308' WHERE Codigo = '01';"
        "INSERT INTO Rirod_NFSe_Assoc_Servico (codigo_unidade, codigo_servico_nfse) VALUES ('01', '17.14'), ('01', '17.15');"));
    t->ListarAssocServico(QStringLiteral("01"), QStringLiteral("3550308"));
    QStringList descricoes;
    for (int r = 0; r < t->assoc->qryAssoc->recordCount(); ++r)
        descricoes << t->assoc->qryAssoc->valueAt(r, QStringLiteral("DescricaoServicoLista")).toString();
    // The first row is the one saved above, which has no service code. The second is found in the
    // unit's municipality, and the third, 17.15, stays blank.
    EXPECT_EQ(descricoes, QStringList({"", "Advocacia", ""}));
}

TEST_P(UnidadeTest, DeletedSectorLinksAreAuditedOncePerLink)
{
    // There is no condition on the sector, so the join links unit 01 to all three sectors of the
    // fixture.
    db().exec(QStringLiteral("INSERT INTO Rirod_Unidade_Setor_Assoc (Id_Setor, Id_Unidade) "
                             "SELECT S.Id, U.PU_ID FROM Rirod_Setor S, Rirod_Unidade U WHERE U.Codigo = '01'"));
    TForm_Und* t = abre();
    ASSERT_EQ(t->setores->qrySetor->recordCount(), 3);
    aba(t, t->tsSetorCusto);
    // The selection is made again before each click. An ASSERT inside the lambda leaves only the
    // lambda, not the test.
    auto selecionaTudo = [t] {
        t->setores->gridSetor->view()->selectAll();
        ASSERT_EQ(t->setores->gridSetor->view()->selectionModel()->selectedRows().size(), 3);
    };

    selecionaTudo();
    prompts.answer(Answer::No);
    click(t, "btnApagarSetor");
    // Declining must leave the links in place and write no audit row either.
    EXPECT_TRUE(auditoria("TQrySetorCusto").isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Unidade_Setor_Assoc").toInt(), 3);

    // The ids are read before the deletion, since the rows that hold them are about to go.
    const QStringList ids = linhas("SELECT Id_Unidade_Setor_Assoc FROM Rirod_Unidade_Setor_Assoc ORDER BY 1");
    selecionaTudo();
    prompts.answer(Answer::Yes);
    click(t, "btnApagarSetor");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Unidade_Setor_Assoc").toInt(), 0) << prompts.texts().join(" / ").toStdString();
    QStringList esperado;
    for (const QString& id : ids) esperado << QStringLiteral("Excluir|Id_Unidade_Setor_Assoc|%1|").arg(id);
    QStringList obtido = auditoria("TQrySetorCusto");
    // Both lists are sorted as text, so the comparison does not depend on the order in which the
    // links were deleted or on numeric order, where 9 comes before 10.
    obtido.sort();
    esperado.sort();
    EXPECT_EQ(obtido, esperado);
}

TEST_P(UnidadeTest, LocalCertificateIsKeptPerMachineAfterTheQuestions)
{
    QTemporaryDir dir;
    const QString pfx = certificadoTeste(dir, QStringLiteral("local"), QStringLiteral("MATRIZ:11222333000181"), {},
                                         QStringLiteral("0xBEEF"));
    ASSERT_FALSE(pfx.isEmpty());
    // A certificate already stored for this unit makes the first question appear, with the old
    // serial in its text.
    core::GravaConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("01"), QStringLiteral("ANTIGO"));
    TForm_Und* t = abre();
    aba(t, t->tsOutrasConfig);
    // The answers are queued in the order the screen asks: remove the old one, pick a file, give
    // its password, confirm the save. A change in that order would hand an answer to the wrong
    // prompt.
    prompts.answer(Answer::Yes).answerFile(pfx).answerInput(QStringLiteral("segredo123")).answer(Answer::Yes);
    click(t, "btnCertificadoLocal");
    const QString vence = QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy"));
    // The file dialog leaves no text in this list. The number, stored as bare digits in the
    // certificate, is shown with its punctuation.
    EXPECT_EQ(prompts.texts(),
              QStringList({"Já existe um certificado configurado nesta máquina ( ANTIGO ), deseja excluí-lo da máquina ?",
                           "Senha do certificado:",
                           "Deseja salvar as configurações do certificado 11.222.333/0001-81 número de série BEEF com "
                           "vencimento " + vence + " na máquina local ?"}));
    EXPECT_EQ(core::LeConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("01")), "BEEF");
    // Two local entries are kept per unit: its code holds the serial, and the same code with
    // "_Arquivo" holds the path of the file.
    EXPECT_EQ(core::LeConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("01_Arquivo")), pfx);

    prompts.clear();
    // The old certificate is kept by answering No, and the wrong password then ends in an error
    // prompt.
    prompts.answer(Answer::No).answerFile(pfx).answerInput(QStringLiteral("errada"));
    click(t, "btnCertificadoLocal");
    EXPECT_EQ(core::LeConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("01")), "BEEF") << "a wrong password saves nothing";
    EXPECT_EQ(prompts.records().last().kind, ui::PromptKind::Error);

    prompts.clear();
    prompts.answerFile(pfx).answerInput(QStringLiteral("segredo123"));
    click(t, "btnCertificado");
    // This button writes the serial into the unit's record and not to the machine. It leaves an
    // open edit, so the serial is stored when the user saves the unit.
    EXPECT_EQ(t->qry->value(QStringLiteral("nfse_num_certificado")).toString(), "BEEF");
    EXPECT_TRUE(t->qry->isEditing());
}

TEST_P(UnidadeTest, SearchFiltersByPrefixStatusAndOrder)
{
    // The values are chosen to tell a prefix from other matches: 15 and 1520 share their first
    // digits, and Recife also contains "ecife". Unit 02 is the inactive one.
    db().execBatch(QStringLiteral(
        "UPDATE Rirod_Unidade SET NotaF = 1520, Cidade = 'Recife', UF = 'PE' WHERE Codigo = '01';"
        "UPDATE Rirod_Unidade SET NotaF = 15, Cidade = 'Belo Horizonte', UF = 'MG', inativo = 1 WHERE Codigo = '02';"
        "INSERT INTO Rirod_Unidade (Codigo, Descricao, Razao, Cidade, UF, inativo) VALUES "
        "('03', 'Apoio', 'Centro de Apoio', 'Recife', 'PE', 0);"));
    TForm_Und* t = show(new TForm_Und);
    struct Caso {
        const char* controle;
        const char* texto;
        const char* status;
        const char* ordem;
        const char* codigos;
    };
    // "15" finds both notes and "152" only 1520, so numbers are matched as text from the start.
    // "ecife" finds nothing because it is not a prefix. An empty text sets no condition and leaves
    // the status to decide. Sorted by description, Apoio comes before Matriz, hence "03 01".
    const Caso casos[] = {
        {"edtPesqNotaF", "15", "Todos", "rbListarCodigo", "01 02"},
        {"edtPesqNotaF", "152", "Todos", "rbListarCodigo", "01"},
        {"edtPesqCidade", "Rec", "Todos", "rbListarDescricao", "03 01"},
        {"edtPesqCidade", "ecife", "Todos", "rbListarCodigo", ""},
        {"edtPesqUF", "", "Inativo", "rbListarCodigo", "02"},
        {"edtPesqUF", "", "Ativo", "rbListarRazao", "03 01"},
        {"edtPesqRazao", "Escritório F", "Todos", "rbListarCodigo", "02"},
        {"edtPesqCNPJ", "1122", "Todos", "rbListarCodigo", "01"},
    };
    for (const Caso& c : casos) {
        // Clears what the previous row typed; otherwise its text would still narrow the next
        // search.
        for (QLineEdit* e : t->tsPesquisa->findChildren<QLineEdit*>()) e->clear();
        // The text is read as UTF-8 because one of the cases has an accent.
        find<QLineEdit>(t, QLatin1String(c.controle))->setText(QString::fromUtf8(c.texto));
        t->cbStatus->setCurrentText(QLatin1String(c.status));
        find<QRadioButton>(t, QLatin1String(c.ordem))->setChecked(true);
        ASSERT_TRUE(click(t, "btnProcurar"));
        QStringList codigos;
        for (int r = 0; r < t->qry->recordCount(); ++r) codigos << t->qry->valueAt(r, QStringLiteral("Codigo")).toString();
        EXPECT_EQ(codigos.join(QLatin1Char(' ')), QLatin1String(c.codigos)) << c.controle << "=" << c.texto << " " << c.status;
    }
}

TEST_P(UnidadeTest, LogoShownOnlyForAnExistingFile)
{
    const QString arquivo = m_dir.filePath(QStringLiteral("logo.png"));
    QImage imagem(161, 75, QImage::Format_RGB32);
    // A new QImage has undefined contents, so it is filled before it is saved.
    imagem.fill(Qt::darkBlue);
    ASSERT_TRUE(imagem.save(arquivo));
    db().exec(QStringLiteral("UPDATE Rirod_Unidade SET rps_Logomarca = :a WHERE Codigo = '01'"), {{"a", arquivo}});
    db().exec(QStringLiteral("UPDATE Rirod_Unidade SET rps_Logomarca = :a WHERE Codigo = '02'"),
              {{"a", m_dir.filePath(QStringLiteral("apagado.png"))}});
    TForm_Und* t = abre("01");
    EXPECT_FALSE(t->outras->imgLogomarca->pixmap().isNull());
    ASSERT_TRUE(t->qry->locate(QStringLiteral("Codigo"), QStringLiteral("02")));
    // Moving from unit 01 to 02 must also remove the picture that was on show, or the logo of one
    // unit would appear under another.
    EXPECT_TRUE(t->outras->imgLogomarca->pixmap().isNull());
}

TEST_P(UnidadeTest, CounterWithoutNfsePerUnitWarnsAndSaves)
{
    TForm_Und* t = abre();
    t->qry->edit();
    // Neither the fixture nor this test turns on NFS-e per unit, so the counter has no effect yet.
    // The screen says so but does not stop the save, and the change is audited like other NFS-e
    // fields.
    t->qry->setValue(QStringLiteral("nfse_ult_rps"), QStringLiteral("120"));
    click(t, "btnGravar");
    EXPECT_EQ(prompts.lastText(), "Atenção, o parâmetro \"Utiliza NFSe por Unidade\" não está ativo, as configurações "
                                  "realizadas não terão efeito na emissão da nota.");
    EXPECT_EQ(scalar("SELECT nfse_ult_rps FROM Rirod_Unidade WHERE Codigo = '01'").toString(), "120");
    EXPECT_EQ(auditoria("TUnidade"), QStringList{"Altera|Últ. Nº RPS||120"});
}

TEST_P(UnidadeTest, ForeignClientRateMustBeANumber)
{
    db().exec(QStringLiteral("UPDATE Rirod_Unidade SET CliExtrAliqtISSPadrao = 2.5 WHERE Codigo = '01'"));
    TForm_Und* t = abre();
    aba(t, t->tsAliquotas);
    type(t, "edtCliExtrAliqtISSPadrao", QStringLiteral("2,x"));
    // Leaving the field by Tab is what triggers the check, not the typing itself.
    press(t, "edtCliExtrAliqtISSPadrao", Qt::Key_Tab);
    EXPECT_EQ(prompts.lastText(), "Caracterer inválido, favor informar somente números válidos.");
    // The refused text does not reach the record. The field goes back to the stored 2.5, shown
    // with a decimal comma and two places as "2,50".
    EXPECT_DOUBLE_EQ(t->qry->value(QStringLiteral("CliExtrAliqtISSPadrao")).toDouble(), 2.5);
    EXPECT_EQ(find<QLineEdit>(t, "edtCliExtrAliqtISSPadrao")->text(), "2,50");

    prompts.clear();
    type(t, "edtCliExtrAliqtISSPadrao", QStringLiteral("3,75"));
    press(t, "edtCliExtrAliqtISSPadrao", Qt::Key_Tab);
    EXPECT_TRUE(prompts.records().isEmpty());
    click(t, "btnGravar");
    // "3,75" typed with a comma must be stored as the number 3.75.
    EXPECT_DOUBLE_EQ(scalar("SELECT CliExtrAliqtISSPadrao FROM Rirod_Unidade WHERE Codigo = '01'").toDouble(), 3.75);
}

TEST_P(UnidadeTest, PunctuatedCnpjIsTakenAsItsDigits)
{
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET CliCNPJ = 0"));
    TForm_Und* t = abre("02");
    aba(t, t->tsDados);
    type(t, "edtCNPJ", QStringLiteral("11.222.333/0001-81"));
    // The punctuation is dropped while typing: 18 characters become the 14 digits that are also
    // what gets stored.
    EXPECT_EQ(find<QLineEdit>(t, "edtCNPJ")->text(), "11222333000181");
    press(t, "edtCNPJ", Qt::Key_Tab);
    click(t, "btnGravar");
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(scalar("SELECT CNPJ FROM Rirod_Unidade WHERE Codigo = '02'").toString(), "11222333000181");
}

TEST_P(UnidadeTest, EscapeWithAPendingEditAsksFirst)
{
    TForm_Und* t = abre("02");
    // Makes sure that the later check for a closed screen means something.
    ASSERT_TRUE(t->isVisible());
    // No edit pending: Esc closes at once.
    QTest::keyClick(t, Qt::Key_Escape);
    EXPECT_FALSE(t->isVisible());
    EXPECT_TRUE(prompts.records().isEmpty());

    // Esc and the window's own close button ask alike.
    const std::function<void(TForm_Und*)> fechadores[] = {
        [](TForm_Und* w) { QTest::keyClick(w, Qt::Key_Escape); },
        [](TForm_Und* w) { w->close(); },
    };
    for (const auto& fecha : fechadores) {
        prompts.clear();
        // A new screen is opened per round because the previous one was closed.
        t = abre("02");
        aba(t, t->tsDados);
        type(t, "edtDescricao", QStringLiteral("Filial Centro"));
        ASSERT_TRUE(t->qry->isEditing());
        prompts.answer(Answer::No);
        // Answering No must keep the window, the edit and the typed text just as they were.
        fecha(t);
        EXPECT_EQ(prompts.lastText(), "Deseja cancelar as alterações? Todas as informações não gravadas serão perdidas.");
        EXPECT_TRUE(t->isVisible());
        EXPECT_TRUE(t->qry->isEditing());
        EXPECT_EQ(t->qry->value(QStringLiteral("Descricao")).toString(), "Filial Centro");
        // "Sim" drops the edit and closes.
        prompts.clear();
        prompts.answer(Answer::Yes);
        fecha(t);
        EXPECT_EQ(prompts.lastText(), "Deseja cancelar as alterações? Todas as informações não gravadas serão perdidas.");
        EXPECT_FALSE(t->isVisible());
        EXPECT_FALSE(t->qry->isEditing());
        // The stored description is still the original one, which also lets the next round start
        // from the same data.
        EXPECT_EQ(scalar("SELECT Descricao FROM Rirod_Unidade WHERE Codigo = '02'").toString(), "Filial");
    }
}

TEST_P(UnidadeTest, NewUnitStartsActiveAndNeedsACode)
{
    TForm_Und* t = abre();
    ASSERT_TRUE(click(t, "btnInserir"));
    // The insert brings the data tab to the front, where the code and description are typed.
    EXPECT_EQ(t->pgcPrincipal->currentWidget(), t->tsDados);
    // The value is set at the insert and not left empty, so a new unit counts as active in the
    // search by status.
    EXPECT_EQ(t->qry->value(QStringLiteral("inativo")).toInt(), 0);
    type(t, "edtDescricao", QStringLiteral("Sem código"));
    click(t, "btnGravar");
    // The refused save keeps the new row open in Insert state and writes nothing. Typing the code
    // then completes that same row, and the description entered before is kept.
    EXPECT_EQ(t->qry->state(), db::DataSetState::Insert);
    EXPECT_FALSE(prompts.records().isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Unidade").toInt(), 2);
    type(t, "edtCodigo", QStringLiteral("03"));
    click(t, "btnGravar");
    EXPECT_EQ(linhas("SELECT Codigo, Descricao, inativo FROM Rirod_Unidade WHERE Codigo = '03'"),
              QStringList{"03|Sem código|0"});
}

TEST_P(UnidadeTest, NotazzKeysFollowTheGatewayBox)
{
    TForm_Und* t = abre();
    aba(t, t->tsNotazz);
    // Without the gateway box ticked, the keys cannot be filled in.
    for (const char* n : {"edtAPIKeyNotazz", "edtAPIKeyNotazzHomolog", "chkUsaNFe"}) EXPECT_FALSE(isEnabled(t, n)) << n;
    ASSERT_TRUE(click(t, "chkUsaNotazz"));
    for (const char* n : {"edtAPIKeyNotazz", "edtAPIKeyNotazzHomolog", "chkUsaNFe"}) EXPECT_TRUE(isEnabled(t, n)) << n;
    type(t, "edtAPIKeyNotazz", QStringLiteral("chave-producao"));
    click(t, "btnGravar");
    // The key is read back through SegredoUnidade, like the access password, and not straight from
    // the column.
    EXPECT_EQ(SegredoUnidade(db(), QStringLiteral("01"), QStringLiteral("API_Key_Notazz")), "chave-producao");
    // Checks that the state is worked out again after the save from the stored unit, not just from
    // the click on the box.
    EXPECT_TRUE(isEnabled(t, "edtAPIKeyNotazz")) << "the saved unit still uses the gateway";
}

TEST_P(UnidadeTest, OpeningNeedsTheUnitAccess)
{
    core::session().access = QStringLiteral("D1");
    // The screen is asked for by name here, as the access check happens on that path; the other
    // tests build it directly. A refusal gives a null pointer and a message.
    EXPECT_EQ(ui_common::createScreen(QStringLiteral("TForm_Und"), nullptr), nullptr);
    EXPECT_EQ(prompts.lastText(), "Nível de segurança insuficiente para acesso a esta função.");
}

TEST_P(UnidadeTest, LinkEditorIsNotAvailableYet)
{
    TForm_Und* t = abre();
    aba(t, t->tsSetorCusto);
    ASSERT_TRUE(click(t, "btnVincularSetor"));
    EXPECT_EQ(prompts.lastText(), core::notAvailableMessage());
}

// The tests above that use TEST_P run only through this instantiation, while the plain TEST ones
// need no database.
LAVRIX_INSTANTIATE_DB_TEST(UnidadeTest);

} // namespace
