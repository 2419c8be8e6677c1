#include "case_utilities/rules/configuracaotornel.h"

#include "core/routines/localfiles.h"
#include "core/routines/localsettings.h"
#include "platform/crypto/secretbox.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <pwd.h>
#include <unistd.h>

namespace lavrix::case_utilities {

namespace {

QString valorOdbcTornel(const QString& v)
{
    static const QRegularExpression perigoso(QStringLiteral("[;{}]|^\\s|\\s$"));
    if (!v.contains(perigoso)) return v;
    return QLatin1Char('{') + QString(v).replace(QLatin1Char('}'), QStringLiteral("}}")) + QLatin1Char('}');
}

QString opcaoTornel(const ConfiguracaoTornel& c, const char* nome)
{
    for (const auto& o : c.opcoes)
        if (o.first.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return o.second;
    return {};
}

} // namespace

QList<QPair<QString, QString>> OpcoesPadraoTornel()
{
    return {{QStringLiteral("DRIVER"), QStringLiteral("FreeTDS")}, {QStringLiteral("UID"), QStringLiteral("sa")}};
}

QString CaminhoConfiguracaoTornel() { return core::LocalFiles::readPath(QString::fromLatin1(kArquivoTornel)); }

ConfiguracaoTornel LeConfiguracaoTornel(const QString& caminho)
{
    ConfiguracaoTornel c;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return c;
    c.opcoes = OpcoesPadraoTornel();
    bool padroes = true;
    static const QRegularExpression nomeValido(QStringLiteral("^[A-Za-z0-9_ ]+$"));
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString selada = in.readLine().trimmed();
        if (selada.isEmpty()) continue;
        QString linha;
        try {
            linha = crypto::open(selada);
        } catch (const crypto::SecretError&) {
            c.estado = ConfiguracaoTornel::Estado::Ilegivel;
            return c;
        }
        if (linha.startsWith(QLatin1String("PATH="))) {
            c.endereco = linha.mid(5).trimmed();
        } else if (linha.startsWith(QLatin1String("PARA="))) {
            const QString par = linha.mid(5);
            const qsizetype igual = par.indexOf(QLatin1Char('='));
            const QString nome = par.left(igual).trimmed();
            if (igual <= 0 || !nome.contains(nomeValido)) {
                c.estado = ConfiguracaoTornel::Estado::Ilegivel;
                return c;
            }
            if (padroes) c.opcoes.clear();
            padroes = false;
            c.opcoes.append({nome, par.mid(igual + 1)});
        }
    }
    c.estado = ConfiguracaoTornel::Estado::Lida;
    return c;
}

QString TextoConexaoTornel(const ConfiguracaoTornel& c)
{
    QString servidor, banco;
    if (!c.endereco.isEmpty()) {
        const qsizetype doisPontos = c.endereco.indexOf(QLatin1Char(':'));
        servidor = doisPontos < 0 ? c.endereco : c.endereco.left(doisPontos).trimmed();
        banco = doisPontos < 0 ? QString() : c.endereco.mid(doisPontos + 1).trimmed();
    }
    QStringList partes;
    for (const auto& o : c.opcoes) {
        const bool doEndereco = (!servidor.isEmpty() && o.first.compare(QLatin1String("SERVER"), Qt::CaseInsensitive) == 0)
                                || (!banco.isEmpty() && o.first.compare(QLatin1String("DATABASE"), Qt::CaseInsensitive) == 0);
        if (!doEndereco) partes << o.first + QLatin1Char('=') + valorOdbcTornel(o.second);
    }
    if (!servidor.isEmpty()) partes << QStringLiteral("SERVER=") + valorOdbcTornel(servidor);
    if (!banco.isEmpty()) partes << QStringLiteral("DATABASE=") + valorOdbcTornel(banco);
    return partes.join(QLatin1Char(';'));
}

QString EnderecoTornel(const ConfiguracaoTornel& c)
{
    if (!c.endereco.isEmpty()) return c.endereco;
    const QString banco = opcaoTornel(c, "DATABASE");
    const QString servidor = opcaoTornel(c, "SERVER");
    return banco.isEmpty() ? servidor : servidor + QLatin1Char(':') + banco;
}

QString UsuarioTornel()
{
    QString u = core::LeConfigLocal(QStringLiteral("Tornel"), QStringLiteral("Usuario")).trimmed();
    if (u.isEmpty())
        if (const passwd* p = getpwuid(getuid())) u = QString::fromLocal8Bit(p->pw_name);
    return u.left(128);
}

} // namespace lavrix::case_utilities
