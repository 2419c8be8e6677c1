// A new database's named parameters and municipalities (both engines), and
// the embedded database's first start that fills them.
#include "core/files/dadosiniciais.h"
#include "core/files/embeddeddatabase.h"
#include "core/files/profilefile.h"
#include "core/routines/localfiles.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"
#include "support/dbtest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::core;
using ::lavrix::text::s;

namespace {

class DadosIniciais : public test::DbTest {};

TEST_P(DadosIniciais, ANewDatabaseHoldsTheParametersAndMunicipalities)
{
    // A firm's own value stays (a name matched ignoring case): its row is not
    // doubled nor reset.
    db().exec(s("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('multiplasmoedas', 'V')"));
    db().exec(s("INSERT INTO Rirod_Municipio_ibge (codigo, nome, nfse_integrada) VALUES ('3106200', 'BH', 1)"));

    GravaDadosIniciais(db());

    const int parametros = int(ParametrosPadrao().size());
    EXPECT_GT(parametros, 100);
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM Rirod_Parametros")).toInt(), parametros);
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM Rirod_Municipio_ibge")).toInt(), 5570);
    EXPECT_EQ(TotalMunicipiosIBGEPadrao(), 5570);

    const struct {
        const char* sigla;
        const char* tipo;
        const char* descricao;
        QVariant texto, inteiro, logico;
    } casos[] = {
        {"UsaNFSePorUnidade", "NFSe", "Utiliza NFSe por Unidade", {}, {}, s("F")},
        {"CaminhoReciboReembolsoDespesas", "Debites", "Caminho do Word para o Recibo de Reembolso de Despesas", s(""), {}, {}},
        {"RPS_NL_Ultimo_Lote", "NFSe Nova Lima", "Último Lote de Nova Lima", {}, 0, {}},
        {"AlertarDataFutura", "Geral", "Alertar data futura", {}, 0, s("F")},
        {"CorrecaoAutomatica", "Pastas", "Correção automática", {}, {}, s("F")},
    };
    for (const auto& c : casos) {
        db::Query q = db().select(s("SELECT TipoParametro, DescParametro, ParametroStr, ParametroInt, ParametroBool "
                                    "FROM Rirod_Parametros WHERE SiglaParametro = :s"),
                                  {{s("s"), s(c.sigla)}});
        ASSERT_TRUE(q.next()) << c.sigla;
        EXPECT_EQ(q.text(s("TipoParametro")), s(c.tipo)) << c.sigla;
        EXPECT_EQ(q.text(s("DescParametro")), s(c.descricao)) << c.sigla;
        EXPECT_EQ(q.value(2).isNull(), c.texto.isNull()) << c.sigla;
        EXPECT_EQ(q.value(3).isNull(), c.inteiro.isNull()) << c.sigla;
        if (!c.inteiro.isNull()) {
            EXPECT_EQ(q.value(3).toInt(), 0) << c.sigla;
        }
        EXPECT_EQ(q.value(4).toString(), c.logico.toString()) << c.sigla;
        EXPECT_FALSE(q.next()) << c.sigla;
    }
    EXPECT_EQ(db().scalar(s("SELECT ParametroBool FROM Rirod_Parametros WHERE SiglaParametro = 'multiplasmoedas'")).toString(),
              s("V"));

    const struct {
        const char *codigo, *nome, *uf;
    } municipios[] = {{"3106200", "BH", nullptr},
                      {"3550308", "São Paulo", "SP"},
                      {"3144805", "Nova Lima", "MG"},
                      {"1100015", "Alta Floresta D'Oeste", "RO"},
                      {"5300108", "Brasília", "DF"}};
    for (const auto& m : municipios) {
        db::Query q = db().select(s("SELECT nome, uf FROM Rirod_Municipio_ibge WHERE codigo = :c"), {{s("c"), s(m.codigo)}});
        ASSERT_TRUE(q.next()) << m.codigo;
        EXPECT_EQ(q.text(s("nome")), s(m.nome)) << m.codigo;
        EXPECT_EQ(q.text(s("uf")), m.uf ? s(m.uf) : QString()) << m.codigo;
    }

    // The municipalities whose NFS-e the program sends (the structure's
    // provider table) are the ones the units and invoices offer; a row the
    // firm had keeps its mark.
    const struct {
        const char* codigo;
        int integrada;
    } integradas[] = {{"3106200", 1}, {"3550308", 1}, {"3144805", 1}, {"3509502", 1}, {"1100015", 0}, {"5300108", 0}};
    for (const auto& m : integradas)
        EXPECT_EQ(db().scalar(s("SELECT nfse_integrada FROM Rirod_Municipio_ibge WHERE codigo = :c"), {{s("c"), s(m.codigo)}}).toInt(),
                  m.integrada)
            << m.codigo;

    // Running it again adds nothing.
    EXPECT_EQ(GravaParametrosPadrao(db()), 0);
    EXPECT_EQ(GravaMunicipiosIBGE(db()), 0);
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM Rirod_Parametros")).toInt(), parametros);
}

LAVRIX_INSTANTIATE_DB_TEST(DadosIniciais);

// The embedded database is filled on its first start.
TEST(DadosIniciaisEmbutido, TheFirstStartFillsTheTables)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const EmbeddedDatabase e = EmbeddedDatabase::prepare(dir.path(), dir.filePath(s("DB.Lav")));
    ASSERT_TRUE(e.created);
    db::Database db = db::Database::open(db::ConnectionTarget::sqlite(e.file), {}, {}, true);
    EXPECT_EQ(db.scalar(s("SELECT COUNT(*) FROM Rirod_Municipio_ibge")).toInt(), 5570);
    EXPECT_EQ(db.scalar(s("SELECT COUNT(*) FROM Rirod_Parametros")).toInt(), int(ParametrosPadrao().size()));
    EXPECT_EQ(db.scalar(s("SELECT Notaf FROM Rirod_Default_")).toInt(), 0);
    EXPECT_FALSE(db.scalar(s("SELECT Notaf FROM Rirod_Default_")).isNull());
    db.close();
}

// The first run leaves the firm's keys in the user's Instalacao.ini; a file
// already there is never rewritten.
TEST(DadosIniciaisEmbutido, TheFirstRunWritesTheFirmsKeys)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LocalFiles::setUserConfigFolder(dir.path());
    const QString arquivo = LocalFiles::writePath(s("Instalacao.ini"));
    EmbeddedDatabase::writeFirmTemplate();
    ASSERT_TRUE(QFileInfo::exists(arquivo));
    ProfileFile ini(arquivo);
    ini.setValue(s("Instalacao"), s("CNPJ"), s("11222333000181"));
    ASSERT_TRUE(ini.save());
    EmbeddedDatabase::writeFirmTemplate();
    const ProfileFile lido(arquivo);
    EXPECT_EQ(lido.value(s("Instalacao"), s("CNPJ")), s("11222333000181"));
    EXPECT_TRUE(lido.value(s("Instalacao"), s("RazaoSocial")).isEmpty());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    for (const char* chave : {"RazaoSocial=", "Endereco=", "Bairro=", "Cidade=", "UF=", "CEP=", "Telefone="})
        EXPECT_TRUE(texto.contains(QLatin1String(chave))) << chave;
    LocalFiles::setUserConfigFolder({});
}

} // namespace
