#include "shell/security/users/acessousuario.h"

#include "core/access/accesscodes.h"

#include <QStringList>

#include <algorithm>

namespace lavrix::shell {

QString letrasAreasAcesso() { return QStringLiteral("RMPBDACTE"); }
QString letrasAreasTela() { return QStringLiteral("PDMRBACTE"); }

QString nomeAreaAcesso(QChar letra)
{
    switch (letra.unicode()) {
    case 'R': return QStringLiteral("Contas a Receber");
    case 'M': return QStringLiteral("Contas a Pagar");
    case 'P': return QStringLiteral("Produção(Serviços)");
    case 'B': return QStringLiteral("Baixas");
    case 'D': return QStringLiteral("Administração");
    case 'A': return QStringLiteral("Controle de Arquivo");
    case 'C': return QStringLiteral("Controle de Cadastro");
    case 'T': return QStringLiteral("Contratos");
    case 'E': return QStringLiteral("Debites");
    default: return {};
    }
}

QStringList niveisAcesso()
{
    return {QStringLiteral("00 - Negado"),
            QStringLiteral("01 - Consulta"),
            QStringLiteral("02 - Relatórios"),
            QStringLiteral("03 - Inclusão"),
            QStringLiteral("04 - Operação (Inclui e Altera)"),
            QStringLiteral("05 - Liberação (Super Usuário)"),
            QStringLiteral("06 - Manutenção (Gerente)"),
            QStringLiteral("07 - Diretoria")};
}

AreaAcesso& DireitosUsuario::area(QChar letra)
{
    return *std::find_if(areas.begin(), areas.end(), [letra](const AreaAcesso& a) { return a.letra == letra; });
}

const AreaAcesso& DireitosUsuario::area(QChar letra) const
{
    return *std::find_if(areas.cbegin(), areas.cend(), [letra](const AreaAcesso& a) { return a.letra == letra; });
}

namespace {

DireitosUsuario direitosVazios()
{
    DireitosUsuario d;
    for (QChar l : letrasAreasAcesso()) d.areas.append({l, false, 0, {}});
    return d;
}

// The pairs of the nine letters in a string, sorted (order does not matter).
QStringList paresConhecidos(const QString& s)
{
    QStringList pares;
    for (int i = 0; i + 1 < s.size(); i += 2)
        if (letrasAreasAcesso().contains(s.at(i))) pares << s.mid(i, 2);
    pares.sort();
    return pares;
}

} // namespace

DireitosUsuario LeStringAcesso(const QString& acArea)
{
    DireitosUsuario d = direitosVazios();
    if (acArea == QLatin1String(core::access::Administrador)) {
        d.administrador = true;
        return d;
    }
    if (acArea == QLatin1String(core::access::Visitante)) {
        d.visitante = true;
        return d;
    }
    for (int i = 0; i + 1 < acArea.size(); i += 2) {
        const QChar letra = acArea.at(i);
        if (!letrasAreasAcesso().contains(letra)) continue;
        AreaAcesso& a = d.area(letra);
        const QChar n = acArea.at(i + 1);
        a.marcada = true;
        a.parLido = acArea.mid(i, 2);
        a.nivel = n >= QLatin1Char('0') && n <= QLatin1Char('7') ? n.digitValue() : -1;
    }
    return d;
}

QString MontaStringAcesso(const DireitosUsuario& direitos, const QString& armazenada)
{
    QString s;
    for (QChar letra : letrasAreasAcesso()) {
        const AreaAcesso& a = direitos.area(letra);
        if (!a.marcada) continue;
        if (a.nivel >= 0)
            s += letra + QString::number(a.nivel);
        else if (!a.parLido.isEmpty())
            s += a.parLido;
        else
            s += letra + QStringLiteral("0");
    }
    if (!armazenada.isEmpty() && paresConhecidos(armazenada) == paresConhecidos(s)
        && paresConhecidos(armazenada).join(QString()).size() == armazenada.size())
        return armazenada;
    return s;
}

} // namespace lavrix::shell
