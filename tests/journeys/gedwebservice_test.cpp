// The document web service reached from the program as apps/lavrix
// assembles it: with GEDWebService on and the sealed account and marker,
// the fetch the other subsystems use downloads a stored version from the
// test service (the only peer stood in for) over TLS.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "platform/crypto/secretbox.h"
#include "support/gedserver.h"
#include "ui_common/reports/documentfetch.h"

#include <QFile>

namespace lavrix::test {
namespace {

class GedWebServiceJornada : public Journey {
protected:
    void parametroGed(const QString& sigla, const QString& texto)
    {
        db().exec(QStringLiteral("DELETE FROM Rirod_Parametros WHERE SiglaParametro = :n"), {{QStringLiteral("n"), sigla}});
        db().exec(QStringLiteral("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool, ParametroStr) VALUES (:n, 'V', :t)"),
                  {{QStringLiteral("n"), sigla}, {QStringLiteral("t"), texto}});
    }
};

TEST_P(GedWebServiceJornada, TheProgramsFetchDownloadsFromTheService)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    crypto::setKeyFile(folder + QStringLiteral("lavrix.key"));
    core::InstallationSettings::setValue(QStringLiteral("GED/CaFile"), GedTestServer::caFile());
    GedTestServer servico(QStringLiteral("conta"), QStringLiteral("senha12345a"), QStringLiteral("mqxrt"));
    ASSERT_TRUE(servico.isRunning()) << servico.error().toStdString();
    servico.store(12, 3, QStringLiteral("GED000000012_V3.pdf"), "%PDF-1.7 versao 3");
    parametroGed(QStringLiteral("GEDWebService"), servico.address());
    parametroGed(QStringLiteral("GEDWebServiceUsuario"), crypto::seal(QStringLiteral("conta")));
    parametroGed(QStringLiteral("GEDWebServiceSenha"), crypto::seal(QStringLiteral("senha12345a")));
    parametroGed(QStringLiteral("GEDWebServiceMarcador"), crypto::seal(QStringLiteral("mqxrt")));
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET GED_PathWorkPlace = :p"), {{QStringLiteral("p"), folder + QStringLiteral("trabalho")}});
    core::datamGer().AtualizarParametros();
    core::datamGer().RefreshSistema();

    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true);  // the transfer's wait window
    ui_common::DocumentFetch* busca = ui_common::documentFetch();
    ASSERT_NE(busca, nullptr);
    const QString alvo = folder + QStringLiteral("copia.pdf");
    ASSERT_TRUE(busca->fetch(12, 3, QStringLiteral("contrato.pdf"), alvo));
    QFile f(alvo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.7 versao 3"));
    EXPECT_EQ(servico.requests().size(), 2);
    expectNoMessages();
}

LAVRIX_INSTANTIATE_DB_TEST(GedWebServiceJornada);

} // namespace
} // namespace lavrix::test
