object Form1: TForm1
  Caption = 'Dezovo'
  Width =
  object SpinEdit1: TSpinEdit
  end
end
