/*
 * Gives the report generator its settings by installation name: the standard profile is filled
 * first, then a known name overrides parts of it. The comparison is exact, case included, so
 * another spelling gets the standard profile.
 */
#include "reports/rules/perfisgerador.h"

namespace lavrix::reports {

PerfilGerador perfilGerador(const QString& instalacao)
{
    PerfilGerador p;
    p.status = QStringList{QStringLiteral("Ativa"),     QStringLiteral("Inativa"),        QStringLiteral("Desaparecida"),
                           QStringLiteral("Emprestada"), QStringLiteral("Especial"),      QStringLiteral("Devolvida Cli."),
                           QStringLiteral("Documentos"), QStringLiteral("Todos")};
    if (instalacao == QLatin1String("Merrow")) {
        p.painelGrupoTrabalho = true;
        p.legendasTributos = true;
        p.painelVariosTipos = false;
    } else if (instalacao == QLatin1String("Zeph")) {
        p.status = QStringList{QStringLiteral("Ativa"),      QStringLiteral("Inativa"),        QStringLiteral("Desaparecida"),
                               QStringLiteral("Emprestada"), QStringLiteral("Especial"),       QStringLiteral("Devolvida Cli."),
                               QStringLiteral("Documentos"), QStringLiteral("Incinerada"),     QStringLiteral("Virtual"),
                               QStringLiteral("Todos")};
    }
    return p;
}

QStringList statusVarianteGerador()
{
    return {QStringLiteral("Ativa"),      QStringLiteral("Inativa"),  QStringLiteral("Desaparecida"),
            QStringLiteral("Emprestada"), QStringLiteral("Especial"), QStringLiteral("Todos")};
}

} // namespace lavrix::reports
