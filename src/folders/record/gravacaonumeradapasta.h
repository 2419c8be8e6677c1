#pragma once
// The save of a new folder numbered by "&Numerar" (Tpastas::GravarNumerada):
// the key shown is tried first; when another user stored that key
// meanwhile, the folder is numbered again by its client's mask and saved
// without running the save check again, and what the check remembered of
// the key (last saved, last inserted, exact folder number) follows the key
// finally stored.
namespace lavrix::folders {

class Tpastas;
class SalvamentoPasta;

class GravacaoNumeradaPasta {
public:
    GravacaoNumeradaPasta(Tpastas& pasta, SalvamentoPasta& salvamento) : m_pasta(pasta), m_salvamento(salvamento) {}
    // False when nothing was saved.
    bool executa();

private:
    Tpastas& m_pasta;
    SalvamentoPasta& m_salvamento;
};

} // namespace lavrix::folders
