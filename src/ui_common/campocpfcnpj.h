#pragma once
// A code field that holds a CPF or CNPJ: the number typed or pasted with its
// usual punctuation ("123.456.789-09", "12.345.678/0001-90") becomes its
// digits as it enters the field, while the check-digit rule (CliCNPJ 0) is
// the firm's; the field's length still bounds the digits.
class QLineEdit;

namespace lavrix::ui_common {

void aceitaCPFCNPJPontuado(QLineEdit* campo);

} // namespace lavrix::ui_common
