#pragma once
// The installation differences of the reimbursement invoicing screen, read
// from one table by installation profile.
#include <QString>

namespace lavrix::expenses {

struct AjusteFaturaDeb {
    bool acessoProprio = false;      // the profile's own invoicing access code
    bool exibeNumeroDebite = false;  // "Exibir número Debite/FT" starts checked
    bool agrupaTipo = false;         // "Agrupar por Tipo de Despesa" in place of "Agrupar por Número da Pasta"
    bool ordemPasta = false;         // "Exibir em ordem de Pasta" shown
    bool contaSoDescricao = false;   // accounts listed by description
    bool despesa2 = false;           // "Visualização da Fatura" starts on "Despesa 2"
    bool identCliente = false;       // "Exibir ident. do cliente (nº próprio)" starts checked
    bool outroClienteDireto = false; // "Gerar CPR para o cliente:" shown, "Faturar para outro cliente" hidden
    bool grupoTrabalho = false;      // a work group alone bills a group
    bool fonteArial = false;         // the layouts' footer labels in Arial
};

AjusteFaturaDeb ajusteFaturaDeb(const QString& instalacao);

} // namespace lavrix::expenses
