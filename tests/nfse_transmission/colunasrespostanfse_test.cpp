// Values of a city hall's answer longer than the columns that keep them
// (a protocol of 5000 characters against 100, an NFS-e number against 20)
// are refused with the field's name and nothing of the answer is written,
// on both engines: neither cut nor left to the database to refuse.
#include "invoices/nfse/limitesrespostanfse.h"
#include "invoices/nfse/nfseengine.h"
#include "nfse_transmission/data/loterps.h"
#include "nfse_transmission/data/notanfsenovalima.h"
#include "nfse_transmission/data/notasnfseenvio.h"
#include "nfse_transmission/data/retornonfsebh.h"
#include "support/dbtest.h"

#include <functional>

namespace lavrix::test {
namespace {

using namespace nfse_transmission;

class ColunasRespostaNFSeTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec(QStringLiteral("INSERT INTO Rirod_NotaF (Numero, Cliente, rps_NumRPS, protocolo_numero, Numero_NFSE) "
                                 "VALUES ('10', 'C1', '101', 'ANTES', '1')"));
        m_lote = db().scalar(QStringLiteral("INSERT INTO Rirod_NFSe_Lote (numero_lote, num_protocolo) VALUES ('7', 'ANTES') "
                                            "RETURNING codigo"))
                     .toLongLong();
    }
    QString nota(const char* coluna)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM Rirod_NotaF WHERE Numero = '10'").arg(QLatin1String(coluna))).toString();
    }
    qint64 m_lote = 0;
};

TEST_P(ColunasRespostaNFSeTest, ValuesLongerThanTheirColumnAreRefusedAndNothingIsWritten)
{
    const QString longo(5000, QLatin1Char('9'));
    const QString vinte1(21, QLatin1Char('1'));
    const struct {
        const char* caso;
        std::function<void()> grava;
        const char* campo;
    } casos[] = {
        {"BH protocol", [&] { VinculaProtocolo(db(), {QStringLiteral("10")}, 7, longo, 1); }, "o protocolo com 5000 caracteres"},
        {"lot protocol", [&] { GravaProtocoloLote(db(), m_lote, longo); }, "o protocolo com 5000 caracteres"},
        {"Nova Lima protocol", [&] { GravaProtocoloNotaNL(db(), QStringLiteral("10"), QStringLiteral("7"), longo); },
         "o protocolo com 5000 caracteres"},
        {"Nova Lima NFS-e", [&] { GravaNFSeNotaNL(db(), QStringLiteral("10"), {vinte1, QStringLiteral("ABC"), {}, {}, {}}); },
         "o número da NFS-e com 21 caracteres"},
        {"BH NFS-e", [&] { GravaNFSeDoRps(db(), {QStringLiteral("101"), QStringLiteral("2"), longo, {}, {}, 1, false}); },
         "o código de verificação com 5000 caracteres"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        try {
            c.grava();
            ADD_FAILURE() << "written";
        } catch (const invoices::ErroNFSe& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.campo))) << e.what();
        }
        EXPECT_EQ(nota("protocolo_numero"), QStringLiteral("ANTES"));
        EXPECT_EQ(nota("Numero_NFSE"), QStringLiteral("1"));
        EXPECT_EQ(nota("COALESCE(rps_CodVerificacao, '')"), QString());
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT num_protocolo FROM Rirod_NFSe_Lote")).toString(), QStringLiteral("ANTES"));
    }
    // At the column's length they are written.
    VinculaProtocolo(db(), {QStringLiteral("10")}, 7, QString(invoices::kColunaProtocoloNFSe, QLatin1Char('P')), 1);
    EXPECT_EQ(nota("protocolo_numero"), QString(invoices::kColunaProtocoloNFSe, QLatin1Char('P')));
}

LAVRIX_INSTANTIATE_DB_TEST(ColunasRespostaNFSeTest);

} // namespace
} // namespace lavrix::test
