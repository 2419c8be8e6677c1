#pragma once
// What the report generator does differently by installation: one row per
// profile (the tax firm's captions, panel and non-client page; the status
// list of the archive firm); every other installation takes the standard row.
#include <QString>
#include <QStringList>

namespace lavrix::reports {

struct PerfilGerador {
    // "Grupo de Trabalho", the "Não-clientes" page and its ordering section.
    bool painelGrupoTrabalho = false;
    // Captions "CAF/CPT/OS", "Situação do Processo", "Tributos", "Tributo".
    bool legendasTributos = false;
    // The "Vários setores selecionados..." panel over the project type.
    bool painelVariosTipos = true;
    // The folder status items.
    QStringList status;
};

PerfilGerador perfilGerador(const QString& instalacao);

// The installation variant's status items ("Todos" last, chosen at start).
QStringList statusVarianteGerador();
inline constexpr int kStatusTodosVariante = 5;

} // namespace lavrix::reports
