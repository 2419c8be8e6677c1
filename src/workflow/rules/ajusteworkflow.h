#pragma once
// What an installation changes in the folder workflow register, one named
// difference per row; an installation without a row behaves as every
// other one.
#include <QString>

namespace lavrix::workflow {

enum class DiferencaWorkflow {
    // The correspondent offices are the lawyers of a group (the row's value)
    // rather than those marked as correspondents.
    CorrespondentesDoGrupo,
};

// The group a profile's correspondents belong to, two digits ("05"); empty
// when the correspondent mark decides.
QString GrupoCorrespondentesWorkflow(const QString& perfil);

} // namespace lavrix::workflow
