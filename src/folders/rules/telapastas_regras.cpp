#include "folders/rules/telapastas_regras.h"

#include "platform/text/texthelpers.h"

namespace lavrix::folders {

namespace {

// The tabs of the active-tab loader, in the order they are tested; a branch
// registered for a tab of a group takes its group's place.
const char* const kOrdemCargaAbasPasta[] = {
    "Trabalhista", "Movimentação", "Movimentação (Display)", "Mov.Destaque", "Prazos", "Objetos", "Produtos",
    "Processo", "Controle", "Complemento", "Títulos", "Documentos Arquiv.", "Pastas Físicas", "Importação Wendal",
    "Espelho - Cobrança", "Pareceres", "Opções", "Pastas", "Relações", "Formato",
};

} // namespace

BotoesPasta botoesPasta(db::DataSetState estado, bool temPasta)
{
    using db::DataSetState;
    BotoesPasta b;
    switch (estado) {
    case DataSetState::Browse:
        b.inserir = true;
        b.apagar = temPasta;
        break;
    case DataSetState::Edit:
        b.gravar = b.cancelar = true;
        b.arvore = false;
        break;
    case DataSetState::Insert:
        b.gravar = b.cancelar = b.numerarReferencia = true;
        b.arvore = false;
        b.chaveLivre = true;
        break;
    default:
        b.inserir = true;
        break;
    }
    return b;
}

bool ChaveDoCliente(const QString& codigo, const QString& cliente, const std::function<QString()>& shortCode)
{
    if (codigo.trimmed().isEmpty() || cliente.isEmpty()) return true;
    if (codigo.startsWith(cliente, Qt::CaseInsensitive)) return true;
    const QString curto = shortCode ? shortCode() : QString();
    return !curto.isEmpty() && codigo.contains(curto, Qt::CaseInsensitive);
}

int OrdemCargaAba(const QString& aba)
{
    int i = 0;
    for (const char* a : kOrdemCargaAbasPasta) {
        if (aba == ::lavrix::text::s(a)) return i;
        ++i;
    }
    return i;
}

} // namespace lavrix::folders
