/*
 * Decides whether a portal user may be saved and how a row of the user list is painted, working
 * from its arguments alone.
 */
#include "integrations/rules/usuarioportal.h"

namespace lavrix::integrations {

std::optional<RecusaUsuarioPortal> VerificaUsuarioPortal(const CamposUsuarioPortal& c)
{
    auto recusa = [](const char* texto, const char* foco) {
        return RecusaUsuarioPortal{QString::fromUtf8(texto), QString::fromLatin1(foco)};
    };
    switch (c.tipo) {
    case TipoUsuarioPortal::Nenhum:
        return std::nullopt;
    case TipoUsuarioPortal::Advogado:
        if (c.advogado.isEmpty()) return recusa("Informe o nome do advogado!", "DBLookupComboBoxADV");
        break;
    case TipoUsuarioPortal::Cliente:
        if (c.cliente.isEmpty()) return recusa("Informe o nome do cliente!", "DBLookupComboBoxCLI");
        break;
    }
    // Blanks alone count as no login. The password below is not trimmed, so one made of blanks
    // passes.
    if (c.login.trimmed().isEmpty()) return recusa("Informe o login!", "edtLogin");
    // The caller has to look the login up beforehand; here just its flag is read.
    if (c.loginEmUso) return recusa("Já existe um usuário do portal com este login.", "edtLogin");
    if (c.senha.isEmpty()) return recusa("Informe a senha!", "edtSenha");
    return std::nullopt;
}

CoresLinhaPortal CoresLinhaUsuarioPortal(int linha, bool selecionada, bool editando)
{
    // Tested before the plain selection, which would otherwise catch this case too.
    if (selecionada && editando) return {QColor(192, 192, 192), QColor(Qt::black), true};
    if (selecionada) return {QColor(117, 117, 255), QColor(Qt::white), true};
    return {linha % 2 == 0 ? QColor(237, 233, 237) : QColor(Qt::white), QColor(87, 87, 87), false};
}

} // namespace lavrix::integrations
