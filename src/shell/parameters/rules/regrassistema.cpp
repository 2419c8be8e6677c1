#include "shell/parameters/rules/regrassistema.h"

#include "core/access/accesscodes.h"
#include "platform/text/texthelpers.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>

#include <algorithm>

namespace lavrix::shell {

QString ConflitoCumprimentoPrazo(bool geraMovimentacao, bool abrePasta)
{
    if (!geraMovimentacao || !abrePasta) return {};
    return ::lavrix::text::s("***ATENÇÃO***\rVocê marcou o parâmetro \"Gera Movimentação automática ao cumprir Prazos "
                             "Providência/OS\" e o parâmetro \"Abre pasta ao cumprir Prazo Providência/OS\" \rUtilize apenas "
                             "uma das opções");
}

int NivelBloqueio(int armazenado) { return std::clamp(armazenado, 0, 7); }

const char* CodigoNivelBloqueio(int nivel)
{
    static const char* const kNiveis[] = {core::access::BloqueioFinanceiroNivel1, core::access::BloqueioFinanceiroNivel1,
                                          core::access::BloqueioFinanceiroNivel2, core::access::BloqueioFinanceiroNivel3,
                                          core::access::BloqueioFinanceiroNivel4, core::access::BloqueioFinanceiroNivel5,
                                          core::access::BloqueioFinanceiroNivel6, core::access::BloqueioFinanceiroNivel7};
    return kNiveis[NivelBloqueio(nivel)];
}

QStringList ProjetosRecalculo(const QStringList& escolhidos)
{
    QStringList selecionados;
    for (const QString& p : escolhidos)
        if (!p.trimmed().isEmpty()) selecionados << p.trimmed();
    return selecionados;
}

bool DependenciaLigada(const QString& depende, int valor)
{
    return depende == QLatin1String("GED_usar") ? valor > 1 : valor != 0;
}

std::optional<QString> SerieCertificadoPkcs12(const QString& arquivo, const QString& senha)
{
    QFile f(arquivo);
    QSslKey chavePrivada;
    QSslCertificate certificado;
    QList<QSslCertificate> cadeia;
    if (!f.open(QIODevice::ReadOnly) || !QSslCertificate::importPkcs12(&f, &chavePrivada, &certificado, &cadeia, senha.toUtf8()))
        return std::nullopt;
    return QString::fromLatin1(certificado.serialNumber()).remove(QLatin1Char(':')).toUpper();
}

} // namespace lavrix::shell
