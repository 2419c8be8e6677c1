#pragma once
// What an installation changes in the registers, one row per installation
// profile: the law offices a client's link offers, the access codes some
// installations ask (renaming an account code, deleting a supplier,
// inserting on a client's tabs), the client short code's numbering and the
// bank account of a supplier copied to the clients. A profile without a row
// behaves as every other one.
#include "core/routines/ajusteperfil.h"

#include <QString>

namespace lavrix::registries {

struct AjusteRegistros {
    // The client's office links offer only the lawyers of this group (none: every office).
    const char* grupoEscritorios = nullptr;
    // Renaming an account code while editing is allowed, without asking, to
    // who holds this code (none: the common code, asked once).
    const char* acessoCodigoConta = nullptr;
    // Deleting a supplier also asks this code.
    const char* acessoApagaFornecedor = nullptr;
    // Inserting on a client's tabs asks this code, among the prospects or the clients.
    const char* acessoInserirAbaProspect = nullptr;
    const char* acessoInserirAbaCliente = nullptr;
    // A supplier copied to the clients gets the client's own bank account.
    bool contaBancariaNaCopia = false;
    // The short code: related through the client's own code (numeric
    // codes), or kept once related even when ValidaShortCode asks a new one;
    // its digits.
    bool shortCodePeloCodigo = false;
    bool shortCodeRelacionadoMantido = false;
    int digitosShortCode = 5;
    // The objects register holds taxes: "Tributos", "Tipos de Tributo" and
    // the rites as "Situação do Processo".
    bool objetosTributarios = false;
    // A client's contacts carry the address in fields, four phones and the
    // phone password.
    bool contatoComEndereco = false;
    // The client's billing position lists the documents without blanks, is
    // read at once, and with ListaFaturaLiberadaBaixa only the released ones.
    bool posicaoFaturaPorDocumento = false;
    // Without several currencies a lawyer gets a bank account of their own,
    // coded as the lawyer; the lawyers' cost sheet is read in the
    // installation's own layout.
    bool contaBancariaDoAdvogado = false;
    bool planilhaCustosPropria = false;
};

// The installation profile's row.
AjusteRegistros AjusteDosRegistros(const QString& perfil);

} // namespace lavrix::registries
