#include "contracts/rules/condicaopolo.h"

namespace lavrix::contracts {

CondicaoPolo condicaoPolo(const QString& instalacao)
{
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    CondicaoPolo c{s(" Polo "), {s("Autor"), s("Réu"), s("Parte Interessada"), s("Autor/Réu")}};
    if (instalacao == s("Marvik") || instalacao == s("Merrow") || instalacao == s("Erlum"))
        c.entradas = {s("Ativo"), s("Passivo"), s("Parte Interessada")};
    if (instalacao == s("Erlum")) c.entradas << s("Denunciado");
    if (instalacao == s("Merrow")) {
        c.titulo = s("Contingência");
        c.entradas << s("Não Aplicável");
    }
    return c;
}

} // namespace lavrix::contracts
