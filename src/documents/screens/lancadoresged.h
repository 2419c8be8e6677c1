#pragma once
// The document a folder movement or an expense demands: a document screen
// of its own on the record, "&Inserir" pressed, in the request's state
// (10 for a movement, 12 for an expense). The screen reports the answer
// and, exactly once, its closing.
#include "core/services/lancadoresmovimentacao.h"
#include "core/services/lancadorgedregistro.h"

namespace lavrix::documents {

class LancadorGedMovimentacaoGed final : public core::LancadorGedMovimentacao {
public:
    bool abre(QWidget* pai, const core::EntradaAcompanhamento& entrada, const core::AvisosAcompanhamento& avisos) override;
};

class LancadorGedRegistroGed final : public core::LancadorGedRegistro {
public:
    bool abre(QWidget* pai, const QString& dono, const QString& numero, std::function<void()> fechada) override;
};

} // namespace lavrix::documents
