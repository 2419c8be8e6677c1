#pragma once
// The link between a lawyer (Rirod_Advogado) and a supplier (Rirod_CliFor
// with TipoCF "F" or "A") of the same code, which counts only when the code
// is a valid CPF or CNPJ: the same-code tests of both registries, the
// creation and update of the supplier from the lawyer and the update of the
// lawyer from the supplier. Questions and messages go through the prompt
// service; every copy is one bound statement.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::registries {

// A supplier has the lawyer's code (a valid CPF/CNPJ that VW_Rirod_Fornec holds).
bool FornecedorDoAdvogado(db::Database& db, const QString& codigo);
// A lawyer has the supplier's code (a valid CPF/CNPJ that Rirod_Advogado holds).
bool AdvogadoDoFornecedor(db::Database& db, const QString& codigo);

// Whether a lawyer and a supplier (or client) row of the code differ in the
// compared fields (names, address, number, complement, phones; exact text,
// null as empty). False when either row is missing.
bool AdvogadoFornecedorDiferem(db::Database& db, const QString& codigo);

enum class ModoSincronizacao { Botao, Automatico };
// Lawyer to supplier ("Copiar p/ Fornecedor" or after a lawyer save, as
// saved in the database). insercao: the lawyer screen's mark that the save
// was an insert; cleared when a supplier is created from the lawyer.
// Answers true when the supplier record changed.
bool AdvogadoParaFornecedor(db::Database& db, const QString& codigo, ModoSincronizacao modo, bool& insercao);

// Supplier to lawyer, after a supplier save: asks when the lawyer of the
// code differs and copies the supplier's fields on Yes. A name or corporate
// name longer than the lawyer's column is refused with a message naming the
// field (nothing copied). Answers true when the lawyer changed.
bool FornecedorParaAdvogado(db::Database& db, const QString& codigo);

} // namespace lavrix::registries
